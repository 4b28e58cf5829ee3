#include <gtest/gtest.h>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/GameClasses.h"
#include "game/armory/cues/SliderScript.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

namespace {

using namespace eng;

// One step a frame while the value is at most 100: a slider up to 100 ends at 100, a longer one
// stops at 101, a short one stays at its maximum.
TEST(SliderScript, FillsOneStepPerFrameAndStopsAbove100) {
  struct Case {
    float max, start;
    int frames;
    float after_one, at_end;
  };
  const Case cases[] = {
      {100, 0, 300, 1, 100},
      {200, 0, 300, 1, 101},
      {200, 150, 10, 150, 150},
      {50, 0, 120, 1, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("max " + std::to_string(c.max) + ", from " + std::to_string(c.start));
    App app(testing_support::options_with({register_engine_classes, game::register_cues_classes}));
    GameObject& bar = app.create_object("LoadingBar");
    auto& slider = bar.add_component<Slider>();
    slider.set_max_value(c.max);
    slider.set_value(c.start);
    bar.add_component<game::SliderScript>().loadingBar = &slider;
    app.step(kFrame60);
    EXPECT_FLOAT_EQ(slider.value(), c.after_one);
    for (int i = 1; i < c.frames; ++i) app.step(kFrame60);
    EXPECT_FLOAT_EQ(slider.value(), c.at_end);
  }
}

}  // namespace
