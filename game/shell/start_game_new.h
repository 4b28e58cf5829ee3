// The older main menu of the workshop scheme: main screen, gun selection and upgrade, the mission
// list, settings, "more" and quit panels with one back key, the first-run coin gift, the gun's
// stats bars and the two volume sliders.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

namespace game {

class start_game_new : public eng::Component {
 public:
  static constexpr int kFirstRunCoins = 1000;

  eng::Ref<eng::GameObject> main_screen, Gun_selection, Gun_upgrade, level_selection, top_bar_main, top_bar,
      settings_panel, loading, quit_panel, more_panel, reward_panel, main_menu_panel, gun_selection_cam;
  bool start_s = false, gun_s = false, gun_u = false, level_s = false, setting_s = false, more_s = false;
  eng::Ref<eng::AudioSource> main_sound, click_sound;
  eng::Ref<eng::GameObject> main_sound_slider, click_sound_slider;
  eng::Ref<eng::GameObject> Damage, Range, Zoom, Stability;
  eng::Ref<eng::Text> Name;
  std::string developer_page_link;  // the developer's store page (a setting)
  std::string rate_link;            // the app's store page (a setting)

  void start() override;
  void update() override;

  void Start_game();
  void level_Select_panel();
  void Gun_Upgrade_panel();
  void Gun_Select_panel();
  void settings_On();
  void More_show_panel();
  void Loading();
  void Quit_show_panel();
  void Back();
  void gameplay();
  void set_level_number(int n);
  void Quit_No();
  void Quit_Yes();
  void More_Yes();
  void More_No();
  void more();
  void Rate();
  void close_reward_panel();
  void button_click_sound();

  static void describe(eng::ClassBuilder<start_game_new>& c);

 private:
  void only_flag(bool start_game_new::*flag);
  void open_link(const std::string& link, const char* what);
};

}  // namespace game
