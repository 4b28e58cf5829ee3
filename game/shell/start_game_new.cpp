/*
 * Runs the menu as a set of objects switched on and off, with one flag telling which screen is
 * current. The screen methods set that flag through only_flag and then show and hide their
 * objects; Back reads the flag to choose where to go. The loading and quit panels set no flag, so
 * Back still acts for the screen that was open before them. Preferences carry the coins, the
 * chosen gun and the mission number, and update reads the gun and the coins again on each frame,
 * so changes made elsewhere appear without a call here.
 */
#include "game/shell/start_game_new.h"

#include <exception>
#include <initializer_list>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/armory/workshop/WorkshopStats.h"  // the stats bars of the workshop's guns
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

namespace {

// Takes pointers because an initializer_list copies its elements; this way no Ref is copied.
void show_all(std::initializer_list<const Ref<GameObject>*> list, bool on) {
  for (const Ref<GameObject>* o : list) set_active(*o, on);
}

// Gives the fallback when the holder or its Slider is missing. update passes the current volume as
// the fallback, so a menu without sliders keeps its volumes.
float slider_value(const Ref<GameObject>& holder, float fallback) {
  if (!holder) return fallback;
  auto* s = holder->get_component<Slider>();
  return s ? s->value() : fallback;
}

}  // namespace

// Clears all six flags before setting the one the member pointer names, so exactly one is set
// afterwards. Back depends on this; a new screen flag has to be added to the clearing line too.
void start_game_new::only_flag(bool start_game_new::*flag) {
  start_s = gun_s = gun_u = level_s = setting_s = more_s = false;
  this->*flag = true;
}

void start_game_new::start() {
  PrefsStore& prefs = app().prefs();
  // The gift is given while the stored gif value is 0, and storing 1 stops it on later starts. The
  // coins are set to 1000, not added to the balance.
  if (prefs.get_int(keys::gif) == 0) {
    prefs.set_int(keys::coins, kFirstRunCoins);
    set_active(reward_panel, true);
    prefs.set_int(keys::gif, 1);
  }
  if (main_sound) main_sound->play();
  // Start_game does not touch reward_panel, so a gift panel opened above stays visible over the
  // main screen until it is closed or a mission or gun screen hides it.
  Start_game();
}

void start_game_new::update() {
  // The gun index is read from the preferences on each frame, so the bars and the name follow a
  // new choice by the next update.
  WorkshopStats::fill(app().prefs().get_int(keys::gun), {&Damage, &Range, &Zoom, &Stability}, Name);
  if (input().key_down(Key::Escape)) {
    Back();
    if (click_sound) click_sound->play();
  }
  // The label is found by its tag on each frame, so no field has to be wired; without a label, or
  // without a Text on it, the count is simply not shown.
  if (GameObject* label = app().find_with_tag(tags::coins_text))
    if (auto* text = label->get_component<Text>())
      text->text = std::to_string(app().prefs().get_int(keys::coins));
  // While a slider is present it decides the volume: a value set on the source from elsewhere is
  // overwritten at the next update.
  if (main_sound) main_sound->volume = slider_value(main_sound_slider, main_sound->volume);
  if (click_sound) click_sound->volume = slider_value(click_sound_slider, click_sound->volume);
}

void start_game_new::Start_game() {
  only_flag(&start_game_new::start_s);
  show_all({&main_menu_panel, &top_bar_main, &main_screen}, true);
  show_all({&gun_selection_cam, &top_bar, &Gun_selection, &Gun_upgrade, &level_selection, &settings_panel,
            &loading, &quit_panel, &more_panel},
           false);
}

// gun_selection_cam and main_menu_panel are in neither list, so they keep the state the previous
// screen left them in.
void start_game_new::level_Select_panel() {
  only_flag(&start_game_new::level_s);
  show_all({&top_bar, &level_selection}, true);
  show_all({&top_bar_main, &main_screen, &Gun_selection, &Gun_upgrade, &settings_panel, &loading, &quit_panel,
            &more_panel, &reward_panel},
           false);
  // Preselects the mission after the last completed one: with level_complete at 4, level_num
  // becomes 5. This happens each time the list opens.
  app().prefs().set_int(keys::level_num, app().prefs().get_int(keys::level_complete) + 1);
}

void start_game_new::Gun_Upgrade_panel() {
  only_flag(&start_game_new::gun_u);
  show_all({&gun_selection_cam, &top_bar, &Gun_upgrade}, true);
  show_all({&main_menu_panel, &top_bar_main, &main_screen, &Gun_selection, &level_selection, &settings_panel,
            &loading, &quit_panel, &more_panel, &reward_panel},
           false);
}

void start_game_new::Gun_Select_panel() {
  only_flag(&start_game_new::gun_s);
  show_all({&gun_selection_cam, &top_bar, &Gun_selection}, true);
  show_all({&main_menu_panel, &top_bar_main, &main_screen, &Gun_upgrade, &level_selection, &settings_panel,
            &loading, &quit_panel, &more_panel, &reward_panel},
           false);
}

// Opens over the current screen without hiding it. The earlier screen's flag is lost, however, so
// Back leads to the main screen wherever the settings were opened from.
void start_game_new::settings_On() {
  only_flag(&start_game_new::setting_s);
  set_active(settings_panel, true);
  show_all({&more_panel, &quit_panel}, false);
}

void start_game_new::More_show_panel() {
  only_flag(&start_game_new::more_s);
  set_active(more_panel, true);
  show_all({&settings_panel, &quit_panel}, false);
}

void start_game_new::Loading() {
  set_active(loading, true);
  show_all({&more_panel, &quit_panel}, false);
}

// start_s stays set when this is opened from the main screen, so another Back shows the quit panel
// again instead of closing it; Quit_No closes it.
void start_game_new::Quit_show_panel() {
  set_active(quit_panel, true);
  show_all({&more_panel, &settings_panel}, false);
}

// One step back per call. From the mission list, three calls lead to the gun upgrade, the main
// screen and then the quit panel. Gun selection also goes back to the upgrade screen. With no flag
// set, as before the first Start_game, nothing happens.
void start_game_new::Back() {
  if (level_s) {
    Gun_Upgrade_panel();
  } else if (gun_u) {
    Start_game();
  } else if (gun_s) {
    Gun_Upgrade_panel();
  } else if (start_s) {
    Quit_show_panel();
  } else if (setting_s || more_s) {
    Start_game();
  }
}

// The loading panel is switched on before the scene load is requested, so it is already active
// when the load begins.
void start_game_new::gameplay() {
  Loading();
  app().scenes().load(names::main_scene);
}

// Replaces the number level_Select_panel stored, so it has to be called after the list opens;
// opening the list again overwrites the choice.
void start_game_new::set_level_number(int n) { app().prefs().set_int(keys::level_num, n); }
void start_game_new::Quit_No() { set_active(quit_panel, false); }
// The quit panel's confirm ends the game, as the main menu's does: a confirm that leaves the player
// in the menu would read as a broken button. A failure to end is ignored.
void start_game_new::Quit_Yes() {
  try {
    app().system<Services>().platform().quit();
  } catch (const std::exception&) {
    // The player stays in the menu; nothing else depends on the quit.
  }
}
void start_game_new::more() {}
void start_game_new::More_No() { set_active(more_panel, false); }
void start_game_new::close_reward_panel() { set_active(reward_panel, false); }

void start_game_new::button_click_sound() {
  if (click_sound) click_sound->play();
}

// An empty link is logged and not opened. The message carries the object's path and the field name
// in what, which together tell which setting to fill in.
void start_game_new::open_link(const std::string& link, const char* what) {
  if (link.empty()) {
    log().error("start_game_new on '" + game_object().path() + "': no address in " + what);
    return;
  }
  app().system<Services>().platform().open_url(link);
}

void start_game_new::More_Yes() { open_link(developer_page_link, "developer_page_link"); }
void start_game_new::Rate() { open_link(rate_link, "rate_link"); }

void start_game_new::describe(ClassBuilder<start_game_new>& c) {
  using S = start_game_new;
  c.field("main_screen", &S::main_screen)
      .field("Gun_selection", &S::Gun_selection)
      .field("Gun_upgrade", &S::Gun_upgrade)
      .field("level_selection", &S::level_selection)
      .field("top_bar_main", &S::top_bar_main)
      .field("top_bar", &S::top_bar)
      .field("settings_panel", &S::settings_panel)
      .field("loading", &S::loading)
      .field("quit_panel", &S::quit_panel)
      .field("more_panel", &S::more_panel)
      .field("reward_panel", &S::reward_panel)
      .field("main_menu_panel", &S::main_menu_panel)
      .field("gun_selection_cam", &S::gun_selection_cam)
      .field("start_s", &S::start_s)
      .field("gun_s", &S::gun_s)
      .field("gun_u", &S::gun_u)
      .field("level_s", &S::level_s)
      .field("setting_s", &S::setting_s)
      .field("more_s", &S::more_s)
      .field("main_sound", &S::main_sound)
      .field("click_sound", &S::click_sound)
      .field("main_sound_slider", &S::main_sound_slider)
      .field("click_sound_slider", &S::click_sound_slider)
      .field("Damage", &S::Damage)
      .field("Range", &S::Range)
      .field("Zoom", &S::Zoom)
      .field("Stability", &S::Stability)
      .field("Name", &S::Name)
      .field("developer_page_link", &S::developer_page_link)
      .field("rate_link", &S::rate_link);
  // Methods are registered under these strings for calls by name, so a renamed method needs its
  // old string kept or its callers updated.
  c.op("Start_game", &S::Start_game)
      .op("level_Select_panel", &S::level_Select_panel)
      .op("Gun_Upgrade_panel", &S::Gun_Upgrade_panel)
      .op("Gun_Select_panel", &S::Gun_Select_panel)
      .op("settings_On", &S::settings_On)
      .op("More_show_panel", &S::More_show_panel)
      .op("Loading", &S::Loading)
      .op("Quit_show_panel", &S::Quit_show_panel)
      .op("Back", &S::Back)
      .op("gameplay", &S::gameplay)
      .op("set_level_number", &S::set_level_number)
      .op("Quit_No", &S::Quit_No)
      .op("Quit_Yes", &S::Quit_Yes)
      .op("More_Yes", &S::More_Yes)
      .op("More_No", &S::More_No)
      .op("more", &S::more)
      .op("Rate", &S::Rate)
      .op("close_reward_panel", &S::close_reward_panel)
      .op("button_click_sound", &S::button_click_sound);
}

}  // namespace game
