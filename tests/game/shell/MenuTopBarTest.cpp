// The menu's top bar (back button and coin counter) stays over the gun selection, the upgrade
// screen and the mission list: no label of those screens may sit under it, on the reference screen
// or on a squarer one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "game/common/Keys.h"

using namespace eng;

namespace menu_top_bar_test {

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The labels drawn under the top bar that it covers, as "path (its text)".
std::vector<std::string> covered_labels(App& app, Vec2 screen) {
  GameObject* bar = app.find("Canvas/Top Bar");
  std::vector<std::string> covered;
  if (!bar || !bar->active_in_hierarchy()) return {"the top bar is not shown"};
  auto items = app.system<UiSystem>().draw_list(screen);
  Rect bar_rect;
  size_t bar_at = items.size();
  for (size_t i = 0; i < items.size(); ++i)
    if (&items[i].widget->game_object() == bar) {
      bar_rect = items[i].rect;
      bar_at = i;
    }
  if (bar_at == items.size()) return {"the top bar draws nothing"};
  auto label = [&](size_t i) -> Text* {
    auto* text = dynamic_cast<Text*>(items[i].widget);
    return text && !text->text.empty() ? text : nullptr;
  };
  for (size_t i = 0; i < bar_at; ++i) {
    Text* text = label(i);
    if (!text) continue;
    if (overlap(items[i].rect, bar_rect))
      covered.push_back(text->game_object().path() + " (" + text->text + ")");
    // The bar's own hints hang below it: they must not sit on the screen's labels either.
    for (size_t j = bar_at + 1; j < items.size(); ++j) {
      Text* hint = label(j);
      if (hint && hint->game_object().is_child_of(*bar) && overlap(items[i].rect, items[j].rect))
        covered.push_back(text->game_object().path() + " (" + text->text + ") under " +
                          hint->game_object().path());
    }
  }
  return covered;
}

struct Menu {
  std::unique_ptr<App> app;
  std::unique_ptr<app::Driver> driver;

  Menu() {
    app::GameOptions o;
    o.assets_dir = SNIPER_SOURCE_ASSETS;
    app = app::make_game_app(o);
    driver = std::make_unique<app::Driver>(*app);
    // A returning player: no first-run gift over the menu.
    PrefsStore& p = app->prefs();
    p.set_int(keys::user, 1);
    p.set_int(keys::user_first_time, 1);
    p.set_int(keys::sounds_firsttime, 1);
    EXPECT_TRUE(app->scenes().load("Menu Scene"));
    driver->frames(3);
  }
  void tap(const char* path) {
    GameObject* o = app->find(path);
    ASSERT_NE(o, nullptr) << path;
    std::string why;
    ASSERT_TRUE(driver->tap(*o, why)) << path << ": " << why;
    driver->frames(3);
  }
};

struct Screen {
  const char* name;
  std::vector<const char*> taps;  // from the main panel
  const char* shown;              // the panel those taps open
};

TEST(MenuTopBar, NoLabelOfTheScreensUnderTheBarHidesBehindIt) {
  const std::vector<Screen> screens = {
      {"gun selection", {"Canvas/MainPanel/PlayButton"}, "Canvas/GunSelectionPanel"},
      {"upgrade",
       {"Canvas/MainPanel/PlayButton", "Canvas/GunSelectionPanel/UpgradeButton"},
       "Canvas/UpgradePanel"},
      {"mission list",
       {"Canvas/MainPanel/PlayButton", "Canvas/GunSelectionPanel/EquipButton"},
       "Canvas/LevelPanel"},
      // Back from the upgrade screen the bar shows its upgrade hint over the gun selection.
      {"gun selection after the upgrade screen",
       {"Canvas/MainPanel/PlayButton", "Canvas/GunSelectionPanel/UpgradeButton", "Canvas/Top Bar/BackButton"},
       "Canvas/GunSelectionPanel"},
      {"mission list after the upgrade screen",
       {"Canvas/MainPanel/PlayButton", "Canvas/GunSelectionPanel/UpgradeButton", "Canvas/Top Bar/BackButton",
        "Canvas/GunSelectionPanel/EquipButton"},
       "Canvas/LevelPanel"},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    Menu menu;
    for (const char* t : s.taps) menu.tap(t);
    GameObject* panel = menu.app->find(s.shown);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->active_in_hierarchy());
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{800, 600}}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" +
                   std::to_string(static_cast<int>(screen.y)));
      for (const std::string& label : covered_labels(*menu.app, screen)) ADD_FAILURE() << label;
    }
  }
}

}  // namespace menu_top_bar_test
