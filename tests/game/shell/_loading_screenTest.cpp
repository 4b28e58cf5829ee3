/*
 * Checks how a loading screen fills its bar, words its label and hands over to the next scene. The
 * fixture builds a small loader scene by code, opens it and steps one frame, so each test starts
 * with the component in place and no load begun. load() then starts the load and samples bar,
 * label, clock and active scene once per frame until the loader is gone, and the fill test judges
 * that record afterwards. The failure test steps the app itself and reads the log instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/shell/_loading_screen.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

namespace {

using namespace eng;
using game::_loading_screen;

// One sample of the run. Once the loader scene is gone, fill is -1 and label is empty.
struct Frame {
  double time;
  float fill;
  std::string label;
  std::string scene;
};

class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest()
      : app_(testing_support::options_with({register_ui_classes, game::register_shell_classes})) {
    app_.scenes().add("Loader", [](App& app) {
      auto& bar = app.create_object("Bar").add_component<Image>();
      bar.set_fill_amount(0);
      auto& label = app.create_object("Percentage").add_component<Text>();
      auto& loader = app.create_object("Loader").add_component<_loading_screen>();
      loader._scene_index = 2;
      loader._loading_bar = &bar;
      loader._loading_percentage = &label;
    });
    // Not opened by these tests; it takes index 1 so that MyLevels lands on 2, the loader's
    // _scene_index.
    app_.scenes().add("Menu Scene", [](App& app) { app.create_object("Menu"); });
    app_.scenes().add("MyLevels", [](App& app) { app.create_object("Mission"); });
    EXPECT_TRUE(app_.scenes().load_now("Loader"));
    app_.step(kFrame60);
  }

  // Frames from the start of the load until the new scene is up.
  std::vector<Frame> load() {
    _loading_screen::instance(app_)->_start_loading();
    std::vector<Frame> frames;
    // The cap ends a load that never switches; the last sample then still names Loader and the
    // caller's assertion fails.
    while (frames.size() < 600) {
      bool loader_up = app_.scenes().active_name() == "Loader";
      frames.push_back({app_.clock().time,
                        loader_up ? app_.find("Bar")->get_component<Image>()->fill_amount() : -1,
                        loader_up ? app_.find("Percentage")->get_component<Text>()->text : "",
                        app_.scenes().active_name()});
      // Leaves after the sample is stored, so the last entry carries the time of the switch.
      if (!loader_up) break;
      app_.step(kFrame60);
    }
    return frames;
  }

  App app_;
};

TEST_F(LoadingScreenTest, RegistersItselfAsTheInstance) {
  ASSERT_NE(_loading_screen::instance(app_), nullptr);
  EXPECT_EQ(&_loading_screen::instance(app_)->game_object(), app_.find("Loader"));
}

// While loading the label carries a space before the sign; once the load waits for activation the
// bar runs on to full with "%" alone; the full bar stays up half a second before the switch.
TEST_F(LoadingScreenTest, FillsToFullThenHoldsAFullBarHalfASecondBeforeTheSwitch) {
  std::vector<Frame> frames = load();
  ASSERT_EQ(frames.back().scene, "MyLevels");
  EXPECT_EQ(app_.scenes().active_index(), 2);

  // The size stands for "not found yet".
  size_t first_full = frames.size();
  bool final_phase = false;
  // Stops short of the last sample, which belongs to the new scene.
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    SCOPED_TRACE(i);
    const Frame& f = frames[i];
    if (i > 0) {
      EXPECT_GE(f.fill, frames[i - 1].fill);
      // The fill gains at most the frame's time per frame, so an empty bar needs about a second or
      // more to fill; 1e-5 absorbs float error.
      EXPECT_LE(f.fill - frames[i - 1].fill, kFrame60 + 1e-5);
    }
    // A fill of 0.374 must read "37 %" while loading and "37%" in the final phase.
    std::string number = std::to_string(std::lround(f.fill * 100));
    if (f.label == number + "%") final_phase = true;
    // The spaced sign never comes back once the final phase has begun.
    EXPECT_EQ(f.label, number + (final_phase ? "%" : " %"));
    if (f.fill == 1.0f && first_full == frames.size()) first_full = i;
  }
  EXPECT_TRUE(final_phase);
  ASSERT_LT(first_full, frames.size());
  // From the first full frame to the first frame of the new scene, with up to three frames of
  // slack.
  double held = frames.back().time - frames[first_full].time;
  EXPECT_GE(held, 0.5 - 1e-6);
  EXPECT_LE(held, 0.5 + 3 * kFrame60);
  for (size_t i = first_full; i + 1 < frames.size(); ++i) EXPECT_EQ(frames[i].label, "100%");
}

TEST_F(LoadingScreenTest, AMissingSceneIndexLeavesTheLoaderUp) {
  std::vector<std::string> errors;
  app_.log().set_sink([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Error) errors.emplace_back(line);
  });
  // Only indexes 0 to 2 exist here, so 9 names no scene.
  _loading_screen::instance(app_)->_scene_index = 9;
  _loading_screen::instance(app_)->_start_loading();
  for (int i = 0; i < 120; ++i) app_.step(kFrame60);
  EXPECT_EQ(app_.scenes().active_name(), "Loader");
  // Exactly one error over 120 frames: the failed load must not be reported again on later frames.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("index 9"), std::string::npos) << errors[0];
}

}  // namespace
