// The zoom slider and its kind: a press along the slider sets the value in proportion, whole
// numbers round, a locked slider ignores the finger, and every change reaches the wiring.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace uitest;

namespace {

// The slider spans 400 reference units from x = 100, 40 high at y = 50.
constexpr Rect kSlider{100, 50, 400, 40};

Vec2 at_fraction(float t, SliderDirection d = SliderDirection::LeftToRight) {
  bool vertical = d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
  return vertical ? Vec2{kSlider.x + kSlider.w / 2, kSlider.y + kSlider.h * t}
                  : Vec2{kSlider.x + kSlider.w * t, kSlider.y + kSlider.h / 2};
}

TEST(UiSlider, PressAlongTheSliderSetsTheValue) {
  struct Row {
    const char* name;
    float min, max;
    bool whole;
    SliderDirection dir;
    float press_at;  // fraction along the rectangle (x, or y for vertical sliders)
    float want;
  };
  const Row rows[] = {
      {"quarter of 0..1", 0, 1, false, SliderDirection::LeftToRight, 0.25f, 0.25f},
      {"quarter of 2..10", 2, 10, false, SliderDirection::LeftToRight, 0.25f, 4},
      {"whole numbers round up", 0, 4, true, SliderDirection::LeftToRight, 0.4f, 2},
      {"whole numbers round down", 0, 4, true, SliderDirection::LeftToRight, 0.3f, 1},
      {"right to left", 0, 1, false, SliderDirection::RightToLeft, 0.25f, 0.75f},
      {"bottom to top", 0, 8, false, SliderDirection::BottomToTop, 0.75f, 6},
      {"top to bottom", 0, 8, false, SliderDirection::TopToBottom, 0.75f, 2},
      {"the far end", 0, 5, true, SliderDirection::LeftToRight, 1, 5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    UiScene s;
    GameObject& c = s.canvas("Canvas");
    auto& slider = s.widget<Slider>(c, "ZoomSlider", kSlider);
    slider.set_min_value(r.min);
    slider.set_max_value(r.max);
    slider.set_whole_numbers(r.whole);
    slider.direction = r.dir;
    s.step();
    s.tap(at_fraction(r.press_at, r.dir));
    EXPECT_FLOAT_EQ(slider.value(), r.want);
    // The point the bot would press for that value gives it back.
    EXPECT_FLOAT_EQ(slider.value_at(slider.point_for(r.want, kSlider), kSlider), r.want);
  }
}

TEST(UiSlider, NotInteractableIgnoresTheFinger) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  auto& slider = s.widget<Slider>(c, "ZoomSlider", kSlider);
  slider.interactable = false;
  s.step();
  s.tap(at_fraction(0.5f));
  EXPECT_EQ(slider.value(), 0);
  // Locked in the middle of a drag, it stops following.
  slider.interactable = true;
  s.touch(0, TouchPhase::Began, at_fraction(0.2f));
  s.step();
  EXPECT_FLOAT_EQ(slider.value(), 0.2f);
  slider.interactable = false;
  s.touch(0, TouchPhase::Moved, at_fraction(0.9f));
  s.step();
  EXPECT_FLOAT_EQ(slider.value(), 0.2f);
}

TEST(UiSlider, DragFollowsTheFingerAndReachesTheWiring) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  auto& slider = s.widget<Slider>(c, "ZoomSlider", kSlider);
  GameObject& target = s.app->create_object("Zoom");
  auto& counter = target.add_component<Counter>();
  slider.on_value_changed_targets = {&target, &target};
  slider.on_value_changed_calls = {"Counter.SetRatio", "Counter.Add(1)"};
  std::vector<float> seen;
  slider.on_value_changed.push_back([&](float v) { seen.push_back(v); });
  s.step();
  s.touch(3, TouchPhase::Began, at_fraction(0.1f));
  s.step();
  s.touch(3, TouchPhase::Moved, at_fraction(0.6f));
  s.step();
  // Leaving the slider's rectangle keeps dragging it, pinned at the end.
  s.touch(3, TouchPhase::Moved, {900, 400});
  s.step();
  s.touch(3, TouchPhase::Ended, {900, 400});
  s.step();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0], 0.1f);
  EXPECT_FLOAT_EQ(seen[1], 0.6f);
  EXPECT_FLOAT_EQ(seen[2], 1);
  EXPECT_FLOAT_EQ(counter.ratio, 1);  // an operation taking a number receives the value
  EXPECT_EQ(counter.total, 3);        // a written argument wins over the value
}

TEST(UiSlider, SetValueClampsRoundsAndReportsOnlyChanges) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  auto& slider = s.widget<Slider>(c, "ZoomSlider", kSlider);
  int changes = 0;
  slider.on_value_changed.push_back([&](float) { ++changes; });
  slider.set_max_value(5);
  slider.set_whole_numbers(true);
  slider.set_value(3.6f);
  EXPECT_EQ(slider.value(), 4);
  slider.set_value(4.2f);  // rounds to the same value: no change
  slider.set_value(9);
  EXPECT_EQ(slider.value(), 5);
  slider.set_value(-2);
  EXPECT_EQ(slider.value(), 0);
  EXPECT_EQ(changes, 3);
  // Lowering the maximum under the value moves it.
  slider.set_value(5);
  slider.set_max_value(3);
  EXPECT_EQ(slider.value(), 3);
  EXPECT_EQ(changes, 5);
}

TEST(UiSlider, ContentFieldsInAnyOrder) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  GameObject& g = s.box(c, "Loading", kSlider);
  g.set_active(false);
  auto& slider = g.add_component<Slider>();
  const ClassInfo* cls = s.reg->find("Slider");
  ASSERT_NE(cls, nullptr);
  // The value is written before the maximum that allows it.
  cls->field("value")->set(slider, Value(60));
  cls->field("max_value")->set(slider, Value(100));
  cls->field("whole_numbers")->set(slider, Value(true));
  g.set_active(true);
  EXPECT_EQ(slider.value(), 60);
  EXPECT_EQ(to_string(cls->field("value")->get(slider)), "60");
  // Once awake, a written value is a change like any other.
  cls->field("value")->set(slider, Value(250));
  EXPECT_EQ(slider.value(), 100);
}

TEST(UiToggle, ClickFlipsAndReportsTheState) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  auto& toggle = s.widget<Toggle>(c, "Consent", {10, 10, 50, 50});
  GameObject& target = s.app->create_object("Menu");
  auto& counter = target.add_component<Counter>();
  counter.flag = true;
  toggle.on_value_changed_targets = {&target};
  toggle.on_value_changed_calls = {"Counter.SetFlag"};
  s.step();
  EXPECT_TRUE(toggle.is_on());
  s.tap({30, 30});
  EXPECT_FALSE(toggle.is_on());
  EXPECT_FALSE(counter.flag);
  toggle.interactable = false;
  s.tap({30, 30});
  EXPECT_FALSE(toggle.is_on());
  toggle.set_is_on(true);
  EXPECT_TRUE(counter.flag);
}

TEST(UiScrollBar, DragPutsTheHandleUnderTheFinger) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  auto& bar = s.widget<ScrollBar>(c, "ScrollBarOfLevels", {1200, 100, 40, 500});
  bar.set_size(0.2f);
  s.step();
  // The handle's middle runs from 10% to 90% of the bar.
  s.tap({1220, 100 + 500 * 0.5f});
  EXPECT_NEAR(bar.value(), 0.5f, 1e-5);
  s.tap({1220, 100 + 500 * 0.05f});
  EXPECT_EQ(bar.value(), 0);
  s.tap({1220, 100 + 500 * 0.7f});
  EXPECT_NEAR(bar.value(), 0.75f, 1e-5);
  bar.set_value(3);
  EXPECT_EQ(bar.value(), 1);
}

}  // namespace
