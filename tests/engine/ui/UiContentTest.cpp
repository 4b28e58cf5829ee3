// A touch-controls canvas written as content, the way the mission scene carries it: layouts,
// rich-text labels, a slider with its limits and value, and bindings that name their target
// by path within the template.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiTestScene.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/LookPad.h"
#include "engine/touch/TouchControls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Spawns a touch-controls canvas from JSON and operates it with taps, checking that fields,
// layouts and bindings survive the trip from text to live objects. ContentScene writes this string
// to a temporary assets folder and swaps in an app that reads from there. The test then spawns the
// template, taps the button and the slider, and reads the results from the Counter on "Logic",
// which both bindings name as their target.
constexpr const char* kHud = R"json({"root": {
  "name": "hud",
  "components": [{"type": "Canvas", "sorting_order": 3}, {"type": "TouchControls"}],
  "children": [
    {"name": "look_touch_pad", "components": [
      {"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]},
      {"type": "LookPad", "block_direct_touches": true}]},
    {"name": "ZoomSlider", "components": [
      {"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
       "anchored_position": [100, 50], "size_delta": [400, 40]},
      {"type": "Slider", "value": 3, "max_value": 5, "whole_numbers": true,
       "on_value_changed_targets": ["Logic"], "on_value_changed_calls": ["Counter.SetRatio"]}]},
    {"name": "Restart", "components": [
      {"type": "RectLayout", "anchor_min": [1, 1], "anchor_max": [1, 1], "pivot": [1, 1],
       "anchored_position": [-10, -10], "size_delta": [200, 80]},
      {"type": "Image", "color": "#FF000080"},
      {"type": "Button", "on_click_targets": ["Logic"], "on_click_calls": ["Counter.Add(7)"]}],
     "children": [
       {"name": "Label", "components": [
         {"type": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]},
         {"type": "Text", "text": "<color=#FFFF00>重新开始</color> <size=10>x</size>", "font_size": 24,
          "alignment": 4}]}]},
    {"name": "Logic", "components": [{"type": "Counter"}]}
  ]}})json";

struct ContentScene : UiScene {
  // Process id and test name keep runs side by side out of each other's folder. The test info is
  // null outside a running test, so build this scene only within a test body.
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                              ("ui-content-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ContentScene() : UiScene() {
    std::filesystem::create_directories(dir / "templates");
    // The unnamed stream closes at the end of the statement, so the file is fully written before
    // the app looks for it.
    std::ofstream(dir / "templates" / "hud.json") << kHud;
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    o.assets_dir = dir;
    // Replaces the app the base scene made and destroys it, so nothing created in the old one may
    // be used after this.
    app = std::make_unique<App>(o);
    // Twice 1280x720, so one reference unit covers two pixels.
    app->input().set_screen_size({2560, 1440});
    // The sink belongs to an app's log, so the new app needs its own for errors to reach the list.
    app->log().set_sink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~ContentScene() { std::filesystem::remove_all(dir); }
};

TEST(UiContent, TouchControlsCanvasFromContent) {
  ContentScene s;
  GameObject* hud = s.app->spawn("templates/hud", {}, {});
  ASSERT_NE(hud, nullptr);
  // The message is only evaluated on failure, when the list has a first entry.
  ASSERT_TRUE(s.errors.empty()) << s.errors.front();
  s.step();
  auto* slider = hud->find("ZoomSlider")->get_component<Slider>();
  auto* counter = hud->find("Logic")->get_component<Counter>();
  auto* label = hud->find("Restart/Label")->get_component<Text>();
  // A value above the default maximum of 1 holds once the maximum is read.
  EXPECT_EQ(slider->value(), 3);
  EXPECT_EQ(label->plain(), "重新开始 x");
  // The coloured word, the bare space between the tags, and the small "x".
  EXPECT_EQ(label->runs().size(), 3u);
  EXPECT_EQ(TouchControls::find(*s.app)->look_pad()->block_direct_touches, true);

  // Twice the reference resolution: the button's top-right corner sits 20 pixels in.
  Rect restart = hud->find("Restart")->get_component<Button>()->screen_rect();
  // The 10 unit inset becomes 20 pixels and 200x80 becomes 400x160, which puts the lower-left
  // corner at (2140, 1260).
  EXPECT_EQ(restart, (Rect{2560 - 20 - 400, 1440 - 20 - 160, 400, 160}));
  s.tap({restart.x + 10, restart.y + 10});
  EXPECT_EQ(counter->total, 7);

  // A press at a quarter of the slider: 1.25 of 5, rounded.
  Rect zoom = slider->screen_rect();
  s.tap({zoom.x + zoom.w * 0.25f, zoom.y + zoom.h * 0.5f});
  EXPECT_EQ(slider->value(), 1);
  // The slider's call has no written argument, so the operation receives the new value, already
  // rounded to 1.
  EXPECT_EQ(counter->ratio, 1);
}

}  // namespace
