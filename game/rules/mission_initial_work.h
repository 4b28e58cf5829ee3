// The mission's rule set, on the root of every mission template: the objective rules that shots,
// the bullet camera and the enemy counter read, the mission's lists of characters and props, the
// freeze around the briefing, and the behaviour orders that fan out to every character.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Behaviour_AI;
class mission_initial_work;

// The game's static fields of the rule set.
struct mission_initial_workStatics {
  // The rule set of the mission that came up last, set when it is created; readers test the handle,
  // which reads empty once that mission's scene is gone.
  eng::Ref<mission_initial_work> instance;
};

class mission_initial_work : public eng::Component {
 public:
  // The one mission whose wheels stop and restart with the freeze (by "level_num1").
  static constexpr int kTyreMission = 16;

  bool disable_enable_bool = true;  // false while the mission is frozen for the briefing
  std::vector<eng::Ref<eng::GameObject>> objects_of_levels;
  // Characters frozen with the briefing; child 0 of each of the first entries is its target marker.
  std::vector<eng::Ref<eng::GameObject>> humans;
  eng::Ref<eng::GameObject> tyrelvl17_1;
  eng::Ref<eng::GameObject> tyrelvl17_2;
  bool indicator_bool = false;
  // Its length is mission data; the entries are filled from `humans` at run time.
  std::vector<eng::Ref<eng::GameObject>> indicator;
  std::vector<eng::Ref<eng::GameObject>> head_shot_indicators;
  int level_ON = 0;
  std::vector<eng::Ref<eng::GameObject>> cars;
  std::vector<eng::Ref<eng::GameObject>> pedestrians;
  std::vector<eng::Ref<eng::GameObject>> pasive_enemy;
  std::vector<eng::Ref<eng::GameObject>> enemy;
  std::vector<eng::Ref<eng::GameObject>> all_humans;
  std::vector<eng::Ref<eng::GameObject>> enemy_vehicle;
  bool show_headshot_indicator_check = false;

  // ---- objective rules (mission data; nothing writes them) ----
  bool headshot = false;
  int head_shot_range = 0;
  bool running_killing = false;
  int running_killing_number = 0;
  bool bullet_check = false;
  int bullets_check_number = 0;
  bool head_shot_char_specfic = false;
  // Compared exactly (case and spaces count) with the string key "person".
  std::string head_shot_char_name;
  bool score_based_level_check = false;
  int score_required_val = 0;
  bool show_bullet_lost_img = false;

  // The running mission's rule set, or null when none is up.
  static mission_initial_work* instance(eng::App& app);

  void on_create() override;

  // ---- freeze around the briefing and target indicators ----
  void disableNewGameObject();
  void enableNewGameObject();
  void initial_behaviours();
  void initial_behaviours_redo();
  void indicator_work_fun();
  void turn_on_indicator_for_tutorialvl1();
  void turn_off_indicator_for_alllevels();
  void headshot_indicator_show();
  void headshot_indicator_hide();

  // ---- behaviour orders ----
  void run_fun();
  void panic_fun();
  void panic_fun_only_enemy();
  void shoot_at_player_fun();
  void shoot_at_player_fun_2();
  void goback_fun();
  void halt_everyone();
  void halt_car_fun();
  void halt_not_car_fun();
  void wait_for_bullet_hit_fun();
  void passive_enemy_death_fun();

  static void describe(eng::ClassBuilder<mission_initial_work>& c);

 private:
  void freeze(bool live);
  void fill_indicators(const char* op);
  // The character's behaviour component, or null after one log line naming the order.
  Behaviour_AI* behaviour_of(eng::GameObject& character, const char* order) const;
  // hp != 0; a character without a health component counts as gone (one log line).
  bool living(eng::GameObject& character, const char* order) const;
};

}  // namespace game
