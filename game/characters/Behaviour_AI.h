// Every scripted person and car of a mission carries this: what the mission may make it do, how it
// moves now, its waypoint circuit, and the behaviour orders the rule set, triggers and scripts give it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Animator;
class NavAgent;
}  // namespace eng

namespace game {

class Behaviour_AI : public eng::Component {
 public:
  // Navigation speeds, units per second.
  static constexpr float kWalkSpeed = 1.5f;
  static constexpr float kRunSpeed = 3.0f;
  static constexpr float kVehicleSpeed = 9.0f;
  static constexpr float kCarDriveSpeed = 12.0f;
  // The next waypoint is taken once the agent is closer than this to its destination.
  static constexpr float kArriveDistance = 0.5f;
  static constexpr float kHaltDelay = 4.0f;
  static constexpr float kPassiveDeathDelay = 1.5f;
  static constexpr float kFirstMuzzleDelay = 1.0f;
  static constexpr float kMuzzleOnTime = 0.15f;
  static constexpr float kMuzzleOffTime = 1.0f;
  // The child shown when a passive enemy dies.
  static constexpr int kPassiveDeathChild = 3;

  // The waypoint circuit; positions are read when a waypoint becomes the destination.
  std::vector<eng::Ref<eng::GameObject>> points;
  int destPoint = 0;
  // Taken from the character's own object at creation when left empty.
  eng::Ref<eng::NavAgent> agent;
  eng::Ref<eng::Animator> anim;

  // Status and moving-mode flags.
  bool idle = false;
  bool death = false;
  bool run = false;  // shot resolution reads it to tell a kill of a running person
  bool scared = false;
  bool walk = false;
  bool goback = false;  // while set, no waypoint is advanced
  bool wait_for_bullet = false;

  // Capabilities: which of the mission's orders apply to this character.
  bool can_run = false;
  bool can_getscared = false;
  bool can_walk = false;
  bool car_drive = false;
  bool can_shoot = false;
  bool can_die_with_passive = false;
  bool can_go_back = false;
  bool it_is_vehicle = false;

  // The weapon (its first child is the muzzle flash), where it is held when shooting, and the
  // second weapon swapped in by shoot_at_player_fun2.
  eng::Ref<eng::GameObject> gun_mine;
  eng::Ref<eng::GameObject> gunpoint;
  eng::Ref<eng::GameObject> gun_mine_2;

  void on_create() override;
  void update() override;

  // ---- behaviour orders ----
  void idle_fun();
  void run_fun();
  void walk_fun();
  void GotoNextPoint();
  void GotoPrevPoint();
  void death_fun();
  void panic_fun();
  void goback_fun();
  void shoot_at_player();
  void shoot_at_player_fun2();
  void wait_for_bullet_fun();
  void passive_enemy_death_fun();
  void death_target_with_passive_fun();
  void death_target_with_passive_fun_invoke();
  void halt_every_one();
  void halt_invoke();
  void halt_car();
  void halt_not_car();
  void halt_position_only();
  void OnMuzzle();
  void OffMuzzle();

  // True while at least one moving mode is set.
  bool in_moving_mode() const { return run || walk || car_drive || it_is_vehicle; }

  static void describe(eng::ClassBuilder<Behaviour_AI>& c);

 private:
  eng::NavAgent* nav() const;
  eng::Animator* animator() const;
  void set_speed(float speed);
  void set_anim_bool(const char* name, bool on);
  void face_player();
  void report_missing(const char* what, const char* op) const;
  void head_for(eng::NavAgent& a, eng::Vec3 target);
  bool lost_its_path(const eng::NavAgent& a) const;

  // The waypoint last given to the agent, and whether it has been asked for again after the agent
  // lost its path.
  eng::Vec3 heading_for_;
  bool heading_ = false;
  bool resent_ = false;
};

}  // namespace game
