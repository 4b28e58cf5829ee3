// The result and pause panels come up over whatever the mission still shows (a warning, a tutorial
// cue): their backdrop must dim those labels enough that the panel's own title and rows read alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

using namespace eng;

namespace result_panel_backdrop_test {

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// At most this much of a label under the backdrop shows through it.
constexpr float kShowThrough = 0.15f;

TEST(ResultPanelBackdrop, LabelsOfTheMissionUnderAPanelBarelyShowThroughItsLabels) {
  for (const char* panel_path :
       {"Panel Canvas/CompletePanel", "Panel Canvas/FailPanel", "Panel Canvas/PausePanel"}) {
    SCOPED_TRACE(panel_path);
    app::GameOptions o;
    o.assets_dir = SNIPER_SOURCE_ASSETS;
    std::unique_ptr<App> app = app::make_game_app(o);
    app->input().set_screen_size({1280, 720});
    ASSERT_TRUE(app::start_mission(*app, 0, true));
    for (int i = 0; i < 60; ++i) app->step(1.0 / 60);
    // What a missed first shot leaves on screen when the mission then ends: the warning and the
    // tutorial's caption.
    for (std::string shown : {"HUD Canvas/WarningImage", "HUD Canvas/Tutorial", panel_path}) {
      size_t slash = shown.find('/');
      GameObject* canvas = app->find(shown.substr(0, slash));
      GameObject* o = canvas ? canvas->find(shown.substr(slash + 1)) : nullptr;
      ASSERT_NE(o, nullptr) << shown;
      o->set_active(true);
    }
    app->step(1.0 / 60);
    GameObject* panel = app->find(panel_path);
    ASSERT_NE(panel, nullptr);
    auto items = app->system<UiSystem>().draw_list({1280, 720});
    size_t backdrop = items.size();
    for (size_t i = 0; i < items.size(); ++i)
      if (&items[i].widget->game_object() == panel) backdrop = i;
    ASSERT_LT(backdrop, items.size()) << "the panel draws no backdrop";
    auto* image = dynamic_cast<Image*>(items[backdrop].widget);
    ASSERT_NE(image, nullptr);
    const float through = 1.0f - image->color.a;
    int under = 0;
    for (size_t i = 0; i < backdrop; ++i) {
      auto* text = dynamic_cast<Text*>(items[i].widget);
      if (!text || text->text.empty()) continue;
      for (size_t j = backdrop + 1; j < items.size(); ++j) {
        auto* own = dynamic_cast<Text*>(items[j].widget);
        if (!own || own->text.empty() || !own->game_object().is_child_of(*panel)) continue;
        if (!overlap(items[i].rect, items[j].rect)) continue;
        ++under;
        EXPECT_LE(through, kShowThrough)
            << text->game_object().path() << " (" << text->text << ") shows through "
            << own->game_object().path() << " (" << own->text << ")";
      }
    }
    EXPECT_GT(under, 0) << "no mission label lies under the panel's labels: the case is not shown";
  }
}

}  // namespace result_panel_backdrop_test
