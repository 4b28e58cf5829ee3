// The older main menu: exactly one screen flag per screen, the back key's way through them, the
// first-run gift and the stats bars of the chosen gun.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/shell/start_game_new.h"
#include "tests/game/armory/workshop/WorkshopScene.h"

namespace game::testing {
namespace {

using namespace eng;

struct OlderMenu : WorkshopScene {
  OlderMenu() {
    m = &make("Menu").add_component<start_game_new>();
    // The low 16 bits of each field's address go into the panel's name, which tells the panels
    // apart without a list of names.
    for (auto* f : {&m->main_screen, &m->Gun_selection, &m->Gun_upgrade, &m->level_selection,
                    &m->top_bar_main, &m->top_bar, &m->settings_panel, &m->loading, &m->quit_panel,
                    &m->more_panel, &m->reward_panel, &m->main_menu_panel, &m->gun_selection_cam})
      *f = &make("panel " + std::to_string(reinterpret_cast<uintptr_t>(f) & 0xffff), nullptr, false);
    const char* stats[4] = {"Damage", "Range", "Zoom", "Stability"};
    // Must stay in the same order as the names above, since both arrays are read with one index.
    Ref<GameObject>* bars[4] = {&m->Damage, &m->Range, &m->Zoom, &m->Stability};
    for (int i = 0; i < 4; ++i) {
      GameObject& bar = make(stats[i]);
      auto& sl = bar.add_component<Slider>();
      // The highest value expected below is 9.0, so the bar's range has to reach past it.
      sl.set_max_value(10);
      // Five texts are needed because label() reads child(4), the fifth: for the range bar that is
      // "Range 4".
      for (int k = 0; k < 5; ++k) text(std::string(stats[i]) + " " + std::to_string(k), &bar);
      *bars[i] = &bar;
    }
    m->Name = &text("Name");
  }
  std::string label(const Ref<GameObject>& bar) { return bar->child(4)->get_component<Text>()->text; }
  float value(const Ref<GameObject>& bar) { return bar->get_component<Slider>()->value(); }
  // Adds the bools as 0 or 1, so a sum of 1 means exactly one screen is current; 0 or 2 would show
  // a lost or a leftover flag.
  int flags() const { return m->start_s + m->gun_s + m->gun_u + m->level_s + m->setting_s + m->more_s; }
  start_game_new* m = nullptr;
};

TEST(start_game_newTest, TheFirstStartGivesCoinsOnce) {
  OlderMenu s;
  s.step();
  EXPECT_EQ(s.prefs().get_int(keys::coins), 1000);
  EXPECT_TRUE(s.m->reward_panel->active_self());
  EXPECT_EQ(s.prefs().get_int(keys::gif), 1);
  EXPECT_TRUE(s.m->start_s);
  EXPECT_TRUE(s.m->main_screen->active_self());

  OlderMenu again;
  // With the gift already marked as given, the 40 coins must survive the first step instead of
  // becoming 1000.
  again.prefs().set_int(keys::gif, 1);
  again.prefs().set_int(keys::coins, 40);
  again.step();
  EXPECT_EQ(again.prefs().get_int(keys::coins), 40);
  EXPECT_FALSE(again.m->reward_panel->active_self());
}

TEST(start_game_newTest, TheBackKeyWalksBackThroughTheScreens) {
  struct Case {
    const char* what;
    void (start_game_new::*open)();
    bool start_game_new::*after;  // null: the quit panel opens and the flag stays
  };
  const Case cases[] = {
      {"mission list to the upgrade", &start_game_new::level_Select_panel, &start_game_new::gun_u},
      {"upgrade to the main screen", &start_game_new::Gun_Upgrade_panel, &start_game_new::start_s},
      {"gun selection to the upgrade", &start_game_new::Gun_Select_panel, &start_game_new::gun_u},
      {"settings to the main screen", &start_game_new::settings_On, &start_game_new::start_s},
      {"more to the main screen", &start_game_new::More_show_panel, &start_game_new::start_s},
      {"the main screen asks to quit", &start_game_new::Start_game, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OlderMenu s;
    s.prefs().set_int(keys::gif, 1);
    // The first step raises start_s, so the screen opened next has to clear it for the count to be
    // 1.
    s.step();
    (s.m->*c.open)();
    EXPECT_EQ(s.flags(), 1);
    s.app().input().feed_key(Key::Escape, true);
    // One step sees the key down and the next sees it released. The checks come after both, so one
    // press must move back one screen only: from the mission list it stops at gun_u and does not
    // run on to start_s.
    s.step();
    s.app().input().feed_key(Key::Escape, false);
    s.step();
    EXPECT_EQ(s.flags(), 1);
    if (c.after) {
      EXPECT_TRUE(s.m->*c.after);
    } else {
      EXPECT_TRUE(s.m->start_s);
      EXPECT_TRUE(s.m->quit_panel->active_self());
    }
  }
}

TEST(start_game_newTest, TheStatsBarsFollowTheChosenGun) {
  struct Case {
    int gun;
    float damage;
    const char* range_label;
    const char* zoom_label;
    const char* name;
  };
  const Case cases[] = {
      {0, 6.0f, "500ft", "4x", "HUNTING RIFLE"},
      {1, 7.3f, "640ft", "4x", "DSR 50"},
      {2, 7.8f, "750ft", "6x", "KM50"},
      {3, 9.0f, "800ft", "9x", "PKM"},
  };
  // One menu serves all the rows, so each gun must overwrite what the one before it left on the
  // bars.
  OlderMenu s;
  s.step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gun);
    s.prefs().set_int(keys::gun, c.gun);
    s.step();
    EXPECT_FLOAT_EQ(s.value(s.m->Damage), c.damage);
    EXPECT_EQ(s.label(s.m->Range), c.range_label);
    EXPECT_EQ(s.label(s.m->Zoom), c.zoom_label);
    EXPECT_EQ(s.m->Name->text, c.name);
  }
  // A gun outside the workshop's four leaves the bars as they were.
  s.prefs().set_int(keys::gun, 5);
  // The loop ended on gun 3, so "PKM" is the name that must remain.
  s.step();
  EXPECT_EQ(s.m->Name->text, "PKM");
}

TEST(start_game_newTest, TheMissionListStartsAfterTheClearedMissions) {
  OlderMenu s;
  s.prefs().set_int(keys::level_complete, 4);
  s.step();
  s.m->level_Select_panel();
  // Four cleared missions make the fifth the one selected, 4 + 1 = 5.
  EXPECT_EQ(s.prefs().get_int(keys::level_num), 5);
  EXPECT_TRUE(s.m->level_selection->active_self());
  EXPECT_FALSE(s.m->main_screen->active_self());
}

// The quit panel's confirm ends the game; its cancel only closes the panel.
TEST(start_game_newTest, TheQuitConfirmEndsTheGameAndCancelOnlyClosesThePanel) {
  OlderMenu s;
  s.step();
  s.m->Quit_show_panel();
  s.m->Quit_No();
  EXPECT_FALSE(s.m->quit_panel->active_self());
  EXPECT_FALSE(s.app().quit_requested());
  // The panel was closed by the cancel, so it is opened again before confirming.
  s.m->Quit_show_panel();
  s.m->Quit_Yes();
  EXPECT_TRUE(s.app().quit_requested());
}

}  // namespace
}  // namespace game::testing
