// The timed stages' front end as the game ships it (assets/): the picker "menu" with its start,
// area and stage panels, which stages a player can open, picking a stage, the way back from a
// stage's next button, readability on a wide and a squarer screen, and the loader "Loading".
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "game/common/Keys.h"
#include "game/rules/PauseGame.h"

using namespace eng;

namespace stage_picker_scenes_test {

constexpr int kStages = 50;
constexpr int kAreas = 5;

std::string area_card(int area) { return "Canvas/GroupPanel/Area " + std::to_string(area); }

std::string stage_button(int stage) {
  char number[4];
  std::snprintf(number, sizeof number, "%02d", stage);
  return "Canvas/StagePanel/Area " + std::to_string((stage - 1) / 10 + 1) + "/Stage " + number;
}

struct Game {
  std::unique_ptr<App> app;
  std::unique_ptr<app::Driver> driver;

  explicit Game(int mission_check, bool after_next = false) {
    app::GameOptions o;
    o.assets_dir = SNIPER_SOURCE_ASSETS;
    app = app::make_game_app(o);
    driver = std::make_unique<app::Driver>(*app);
    // The stage scene comes with the stages themselves; where it is not in the build list yet a
    // stand-in shows that it was asked for.
    if (app->scenes().index_of("main") < 0)
      app->scenes().add("main",
                        [](App& a) { a.create_object("Stage stand-in").add_component<game::PauseGame>(); });
    if (mission_check >= 0) app->prefs().set_int(keys::MissionCheck, mission_check);
    game::PauseGame::statics(*app).IsNextLevelButtonClick = after_next;
    EXPECT_TRUE(app->scenes().load("menu"));
    driver->frames(3);
  }

  GameObject& at(const std::string& path) {
    // Shown or not: the panels the picker keeps hidden are looked at too.
    GameObject* o = app->active_scene().find_path(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  bool open(const std::string& path) { return at(path).get_component<Button>()->interactable; }
  // The lock mark laid over a button is up.
  bool locked(const std::string& path) { return at(path + "/Locked").active_self(); }
  // A player's tap; false (and the reason in the test's output) when a player could not make it.
  bool tap(const std::string& path) {
    std::string why;
    bool ok = driver->tap(at(path), why);
    if (!ok) std::cout << "  tap " << path << ": " << why << "\n";
    return ok;
  }
  void seconds(double s) { driver->frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST(StagePickerScenes, AFreshPlayerFindsTheStartPanelAndOnlyTheFirstStageOpen) {
  Game g(-1);
  EXPECT_EQ(g.app->scenes().active_name(), "menu");
  EXPECT_TRUE(g.shown("Canvas/MainPanel"));
  EXPECT_FALSE(g.shown("Canvas/GroupPanel"));
  EXPECT_FALSE(g.shown("Canvas/StagePanel"));
  EXPECT_FALSE(g.shown("Canvas/LoadingPanel"));
  ASSERT_TRUE(g.tap("Canvas/MainPanel/PlayButton"));
  EXPECT_TRUE(g.shown("Canvas/GroupPanel"));
  for (int a = 1; a <= kAreas; ++a) EXPECT_EQ(g.open(area_card(a)), a == 1) << "area " << a;
  for (int s = 1; s <= kStages; ++s) EXPECT_EQ(g.open(stage_button(s)), s == 1) << "stage " << s;
  EXPECT_FALSE(g.tap(area_card(2)));
  ASSERT_TRUE(g.tap(area_card(1)));
  EXPECT_FALSE(g.tap(stage_button(2)));
  EXPECT_TRUE(g.tap(stage_button(1)));
  EXPECT_EQ(g.app->prefs().get_int(keys::Level), 1);
}

// "MissionCheck" is the highest stage open: a win of the highest raises it by one, so the picker
// then opens the next stage, and the next area once the last stage of an area is won.
TEST(StagePickerScenes, StagesAndAreasOpenAsTheStagesAreWon) {
  struct Case {
    int mission_check;
    int open_stages;
    int open_areas;
  } cases[] = {{1, 1, 1},   {10, 10, 1}, {11, 11, 2}, {12, 12, 2},
               {13, 13, 2}, {21, 21, 3}, {41, 41, 5}, {51, 50, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("MissionCheck " + std::to_string(c.mission_check));
    Game g(c.mission_check);
    for (int a = 1; a <= kAreas; ++a) {
      EXPECT_EQ(g.open(area_card(a)), a <= c.open_areas) << "area " << a;
      EXPECT_EQ(g.locked(area_card(a)), a > c.open_areas) << "area " << a;
    }
    for (int s = 1; s <= kStages; ++s) {
      EXPECT_EQ(g.open(stage_button(s)), s <= c.open_stages) << "stage " << s;
      EXPECT_EQ(g.locked(stage_button(s)), s > c.open_stages) << "stage " << s;
    }
  }
}

// Each area's card opens the panel of its own ten stages, and each stage's button picks that
// stage: the wiring of all fifty, through a player's taps.
TEST(StagePickerScenes, EveryStageButtonPicksItsOwnStageInItsOwnArea) {
  for (int s = 1; s <= kStages; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    Game g(kStages + 1);
    const int area = (s - 1) / 10 + 1;
    ASSERT_TRUE(g.tap("Canvas/MainPanel/PlayButton"));
    ASSERT_TRUE(g.tap(area_card(area)));
    for (int a = 1; a <= kAreas; ++a)
      EXPECT_EQ(g.shown("Canvas/StagePanel/Area " + std::to_string(a)), a == area) << "area panel " << a;
    ASSERT_TRUE(g.tap(stage_button(s)));
    EXPECT_EQ(g.app->prefs().get_int(keys::Level), s);
  }
}

TEST(StagePickerScenes, APickShowsTheLoadingPanelAndAsksForTheStageThreeSecondsLater) {
  Game g(12);
  ASSERT_TRUE(g.tap("Canvas/MainPanel/PlayButton"));
  ASSERT_TRUE(g.tap(area_card(2)));
  ASSERT_TRUE(g.tap(stage_button(12)));
  EXPECT_EQ(g.app->prefs().get_int(keys::Level), 12);
  EXPECT_TRUE(g.shown("Canvas/LoadingPanel"));
  // The loading panel takes every touch: no second pick while the stage loads.
  EXPECT_FALSE(g.tap(stage_button(11)));
  EXPECT_FALSE(g.tap("Canvas/StagePanel/BackButton"));
  EXPECT_EQ(g.app->prefs().get_int(keys::Level), 12);
  g.seconds(2.8);
  EXPECT_EQ(g.app->scenes().active_name(), "menu");
  g.seconds(0.3);
  EXPECT_EQ(g.app->scenes().active_name(), "main");
}

TEST(StagePickerScenes, BackLeadsFromTheStagesToTheAreasAndToTheStart) {
  Game g(30);
  ASSERT_TRUE(g.tap("Canvas/MainPanel/PlayButton"));
  EXPECT_FALSE(g.shown("Canvas/MainPanel"));
  ASSERT_TRUE(g.tap(area_card(3)));
  EXPECT_TRUE(g.shown("Canvas/StagePanel"));
  ASSERT_TRUE(g.tap("Canvas/StagePanel/BackButton"));
  EXPECT_FALSE(g.shown("Canvas/StagePanel"));
  EXPECT_TRUE(g.shown("Canvas/GroupPanel"));
  ASSERT_TRUE(g.tap("Canvas/GroupPanel/BackButton"));
  EXPECT_TRUE(g.shown("Canvas/MainPanel"));
  EXPECT_FALSE(g.shown("Canvas/GroupPanel"));
}

// A stage's next button comes back to the picker with the areas open, ready for the next stage.
TEST(StagePickerScenes, AfterAStagesNextButtonThePickerOpensOnTheAreas) {
  Game g(13, true);
  EXPECT_FALSE(g.shown("Canvas/MainPanel"));
  EXPECT_TRUE(g.shown("Canvas/GroupPanel"));
  EXPECT_FALSE(game::PauseGame::statics(*g.app).IsNextLevelButtonClick);
  ASSERT_TRUE(g.tap(area_card(2)));
  EXPECT_TRUE(g.open(stage_button(13)));
  EXPECT_FALSE(g.open(stage_button(14)));
}

TEST(StagePickerScenes, TheSoundButtonSaysHowTheSoundIsAndSwitchesIt) {
  Game g(1);
  EXPECT_TRUE(g.shown("Canvas/MainPanel/SoundOn"));
  EXPECT_FALSE(g.shown("Canvas/MainPanel/SoundOff"));
  ASSERT_TRUE(g.tap("Canvas/MainPanel/SoundOn"));
  EXPECT_FALSE(g.shown("Canvas/MainPanel/SoundOn"));
  EXPECT_TRUE(g.shown("Canvas/MainPanel/SoundOff"));
  ASSERT_TRUE(g.tap("Canvas/MainPanel/SoundOff"));
  EXPECT_TRUE(g.shown("Canvas/MainPanel/SoundOn"));
}

bool inside(const Rect& r, Vec2 screen) {
  constexpr float kSlack = 0.5f;
  return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= screen.x + kSlack && r.y + r.h <= screen.y + kSlack;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What is wrong with the shown panels on this screen: a label under 14 pixels, a label or button
// off the screen, two buttons side by side that overlap.
std::vector<std::string> unreadable(App& app, Vec2 screen) {
  std::vector<std::string> problems;
  auto items = app.system<UiSystem>().draw_list(screen);
  std::vector<const UiSystem::Item*> buttons;
  for (const auto& item : items) {
    const GameObject& o = item.widget->game_object();
    if (auto* text = dynamic_cast<Text*>(item.widget); text && !text->text.empty()) {
      if (static_cast<float>(text->font_size) * item.scale < 14.0f)
        problems.push_back(o.path() + " (" + text->text + ") is " +
                           std::to_string(static_cast<float>(text->font_size) * item.scale) + " px");
      if (!inside(item.rect, screen))
        problems.push_back(o.path() + " (" + text->text + ") is off the screen");
    }
    if (o.get_component<Button>() && dynamic_cast<Image*>(item.widget)) {
      if (!inside(item.rect, screen)) problems.push_back(o.path() + " is off the screen");
      buttons.push_back(&item);
    }
  }
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const GameObject& a = buttons[i]->widget->game_object();
      const GameObject& b = buttons[j]->widget->game_object();
      if (a.parent() == b.parent() && overlap(buttons[i]->rect, buttons[j]->rect))
        problems.push_back(a.path() + " overlaps " + b.path());
    }
  return problems;
}

TEST(StagePickerScenes, EveryPanelIsReadableOnAWideAndOnASquarerScreen) {
  struct Screen {
    std::string name;
    std::vector<std::string> taps;
  };
  std::vector<Screen> screens = {{"start", {}},
                                 {"areas", {"Canvas/MainPanel/PlayButton"}},
                                 {"loading", {"Canvas/MainPanel/PlayButton", area_card(1), stage_button(1)}}};
  for (int a = 1; a <= kAreas; ++a)
    screens.push_back({"area " + std::to_string(a), {"Canvas/MainPanel/PlayButton", area_card(a)}});
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    Game g(kStages + 1);
    for (const std::string& t : s.taps) ASSERT_TRUE(g.tap(t));
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{800, 600}}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" +
                   std::to_string(static_cast<int>(screen.y)));
      for (const std::string& p : unreadable(*g.app, screen)) ADD_FAILURE() << p;
    }
  }
}

// From a stage, the pause's home button comes back to the picker's start through the loader, its
// next button straight to the areas.
TEST(StagePickerScenes, AStagesHomeAndNextButtonsComeBackToThePicker) {
  Game g(2);
  auto play_stage_one = [&g] {
    ASSERT_TRUE(g.tap("Canvas/MainPanel/PlayButton"));
    ASSERT_TRUE(g.tap(area_card(1)));
    ASSERT_TRUE(g.tap(stage_button(1)));
    g.seconds(3.1);
    ASSERT_EQ(g.app->scenes().active_name(), "main");
  };
  auto pause = [&g]() -> game::PauseGame& {
    auto* p = g.app->find_object_of_type<game::PauseGame>(true);
    if (!p) throw std::runtime_error("the stage has no PauseGame");
    return *p;
  };
  play_stage_one();
  pause().Home();
  g.driver->frames(2);
  EXPECT_EQ(g.app->scenes().active_name(), "Loading");
  g.seconds(3);
  ASSERT_EQ(g.app->scenes().active_name(), "menu");
  EXPECT_TRUE(g.shown("Canvas/MainPanel"));
  EXPECT_FALSE(g.shown("Canvas/GroupPanel"));

  play_stage_one();
  pause().Next();
  g.driver->frames(2);
  ASSERT_EQ(g.app->scenes().active_name(), "menu");
  EXPECT_FALSE(g.shown("Canvas/MainPanel"));
  EXPECT_TRUE(g.shown("Canvas/GroupPanel"));
  EXPECT_TRUE(g.open(stage_button(2)));
}

// The loader that a stage's home button goes through: its bar fills while the picker loads in the
// background, shows full, and the picker comes up on its start panel.
TEST(StagePickerScenes, TheLoaderFillsItsBarAndHandsOverToThePicker) {
  Game g(1);
  ASSERT_TRUE(g.app->scenes().load("Loading"));
  g.driver->frames(1);
  ASSERT_EQ(g.app->scenes().active_name(), "Loading");
  Image& bar = *g.at("Canvas/Bar/Fill").get_component<Image>();
  Text& label = *g.at("Canvas/Percentage").get_component<Text>();
  float fill = bar.fill_amount();
  bool full_shown = false;
  for (int frame = 0; frame < 4 * 60 && g.app->scenes().active_name() == "Loading"; ++frame) {
    EXPECT_GE(bar.fill_amount(), fill) << "the bar never runs back";
    fill = bar.fill_amount();
    if (label.text == "100%") full_shown = true;
    g.driver->frames(1);
  }
  EXPECT_TRUE(full_shown);
  EXPECT_EQ(g.app->scenes().active_name(), "menu");
  EXPECT_TRUE(g.shown("Canvas/MainPanel"));
  EXPECT_FALSE(g.shown("Canvas/GroupPanel"));
}

}  // namespace stage_picker_scenes_test
