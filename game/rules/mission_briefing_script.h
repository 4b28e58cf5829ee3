// Opens every mission: spawns the stored mission's template, places the player, types the briefing
// while a camera shows the targets and the mission freezes, then hands the controls to the player.
// Also owns the cross-promotion picture shown when the player leaves the last mission.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Camera;
class Text;
class Slider;
}  // namespace eng

namespace game {

class mission_briefing_script;

struct mission_briefing_scriptStatics {
  eng::Ref<mission_briefing_script> instance;
};

class mission_briefing_script : public eng::Component {
 public:
  static constexpr float kMissionInitDelay = 2.0f;

  eng::Ref<eng::GameObject> player;
  std::vector<std::string> Texts_target;
  eng::Ref<eng::GameObject> TargetText;
  eng::Ref<eng::GameObject> GunViewCamera;
  eng::Ref<eng::GameObject> fps_camera;
  eng::Ref<eng::GameObject> enemy_focus_camera;
  eng::Ref<eng::GameObject> SliderButton;
  eng::Ref<eng::GameObject> ZoomSlider;
  eng::Ref<eng::GameObject> look_touch_pad;
  eng::Ref<eng::GameObject> briefing_panel;
  eng::Ref<eng::GameObject> mission_number_text;
  eng::Ref<eng::GameObject> mission_short_briefing;
  eng::Ref<eng::GameObject> mission_detail_briefing;
  eng::Ref<eng::GameObject> pause_btn;
  eng::Ref<eng::GameObject> split_screen_img_lvl13;
  eng::Ref<eng::Text> score_text;
  bool gun_cross_hair_bool = false;
  std::vector<std::string> short_briefing_strings;
  std::vector<std::string> detail_briefing_strings;
  bool home_promo_pressed = false;
  bool restart_promo_pressed = false;
  bool next_promo_pressed = false;
  eng::Ref<eng::Text> text_short_desp;
  eng::Ref<eng::Text> text_long_desp;
  float waitTime = 0.025f;
  bool briefing_bool = true;
  int cross_promo_init_val = 0;
  std::vector<eng::Ref<eng::GameObject>> cross_promo_init_imgs;
  std::vector<std::string> cross_promo_init_links;
  eng::Ref<eng::GameObject> tutorial_gameobject;
  std::vector<eng::TemplateRef> Levels;
  eng::Ref<eng::GameObject> mylevel;
  eng::Ref<eng::GameObject> bullet_lost_img;
  // Horizontal view limits of each mission (by "level_num"), which the view controller takes.
  std::vector<float> minX;
  std::vector<float> maxX;
  // The scene's first mission is the tutorial of a first-time player (MyLevels' is; the workshop
  // scheme has none).
  bool tutorial_mission = true;

  static mission_briefing_script* instance(eng::App& app);

  void on_create() override;
  void start() override;

  void camera_single_double_fun();
  void mission_init_work();
  void mission_init_work_redo();
  void briefing_panel_off();
  eng::Sequence typewriter_Effect_short_desp();
  eng::Sequence typewriter_Effect_long_desp();
  void promo_init_fun_show();
  void promo_init_fun_show_last_level_home();
  void promo_init_fun_show_last_level_restart();
  void promo_init_fun_show_last_level_next();
  void promo_init_fun_hide();
  void promo_init_open_link(int val);

  // "关卡 " and the mission number with at least two digits (index 0 shows 01).
  static std::string mission_number_label(int level_num1);

  static void describe(eng::ClassBuilder<mission_briefing_script>& c);

 private:
  void show(const eng::Ref<eng::GameObject>& obj, bool on);
  void set_text(const eng::Ref<eng::GameObject>& obj, const std::string& text);
};

}  // namespace game
