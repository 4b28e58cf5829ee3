// The page's events as the game reads them: fingers, the desktop browser's mouse and keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/web/WebInputMapper.h"

namespace app {
namespace {

using eng::Input;
using eng::Key;
using eng::TouchPhase;
using eng::Vec2;

// The result points into the touch list held by the input, so look it up again after each latch;
// null means no touch has that id.
const eng::Touch* touch_with_id(const Input& in, int id) {
  auto it = std::find_if(in.touches().begin(), in.touches().end(),
                         [id](const eng::Touch& t) { return t.id == id; });
  return it == in.touches().end() ? nullptr : &*it;
}

// The CSS position counts down from the top left corner, while the expected pixels count up from
// the bottom left.
struct MetricsCase {
  double css_w, css_h;
  int drawable_w, drawable_h;
  double css_x, css_y;
  Vec2 pixels;
};

TEST(WebInputMapper, CssPixelsBecomeDrawablePixelsFromTheBottomLeft) {
  // In the phone row the scale is 2400 / 800 = 3, so x 100 becomes 300, and y 60 becomes 180 from
  // the top, which is 1080 - 180 = 900 from the bottom.
  const MetricsCase cases[] = {
      {1280, 720, 1280, 720, 0, 0, {0, 720}},              // top left
      {1280, 720, 1280, 720, 1280, 720, {1280, 0}},        // bottom right
      {800, 360, 2400, 1080, 100, 60, {300, 900}},         // a phone at device pixel ratio 3
      {640, 360, 1280, 720, 320, 180, {640, 360}},         // ratio 2, the middle
      {1000, 500, 1500, 750, 10.5, 490, {15.75f, 15.0f}},  // ratio 1.5
  };
  for (const MetricsCase& c : cases) {
    WebInputMapper m;
    m.set_canvas_metrics(c.css_w, c.css_h, c.drawable_w, c.drawable_h);
    Vec2 p = m.to_pixels(c.css_x, c.css_y);
    EXPECT_FLOAT_EQ(p.x, c.pixels.x) << c.css_x << "," << c.css_y << " on " << c.css_w << "x" << c.css_h;
    EXPECT_FLOAT_EQ(p.y, c.pixels.y) << c.css_x << "," << c.css_y << " on " << c.css_w << "x" << c.css_h;
    // Going back must undo both the scale and the flip; the tolerance covers rounding to float.
    Vec2 back = m.to_css(p);
    EXPECT_NEAR(back.x, c.css_x, 1e-3);
    EXPECT_NEAR(back.y, c.css_y, 1e-3);
  }
}

TEST(WebInputMapper, TwoFingersAreTwoTouchesWithSmallIdsThatComeBack) {
  WebInputMapper m;
  m.set_canvas_metrics(640, 360, 1280, 720);
  Input in;
  // A drag on the look pad (DOM id 17) while the other thumb presses fire (DOM id 42).
  m.touch(TouchPhase::Began, 17, 100, 300, in);
  m.touch(TouchPhase::Began, 42, 600, 300, in);
  // Events reach the readable state at the latch, so each step here latches before it looks at the
  // touches.
  in.latch();
  ASSERT_EQ(in.touches().size(), 2u);
  // Ids are handed out from 0 in order of arrival, whatever the DOM ids are: 17 becomes 0 and 42
  // becomes 1.
  ASSERT_NE(touch_with_id(in, 0), nullptr);
  ASSERT_NE(touch_with_id(in, 1), nullptr);
  EXPECT_FLOAT_EQ(touch_with_id(in, 0)->position.x, 200);
  EXPECT_FLOAT_EQ(touch_with_id(in, 1)->position.x, 1200);
  EXPECT_EQ(m.fingers_down(), 2u);

  m.touch(TouchPhase::Moved, 17, 150, 280, in);
  in.latch();
  const eng::Touch* look = touch_with_id(in, 0);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(look->position.x, 300);
  // CSS y 280 is 560 drawable pixels from the top at ratio 2, hence 160 from the bottom.
  EXPECT_FLOAT_EQ(look->position.y, 720 - 560);
  // The fire finger sent no event this time but is still down, so it must stay listed.
  ASSERT_NE(touch_with_id(in, 1), nullptr);

  // The fire finger lifts; the next finger down gets its id again, the look finger keeps its own.
  m.touch(TouchPhase::Ended, 42, 600, 300, in);
  in.latch();
  EXPECT_EQ(m.fingers_down(), 1u);
  m.touch(TouchPhase::Began, 99, 500, 100, in);
  in.latch();
  const eng::Touch* again = touch_with_id(in, 1);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(again->position.x, 1000);
  EXPECT_EQ(m.fingers_down(), 2u);
}

TEST(WebInputMapper, FingersThatDidNotBeginHereAreIgnoredAndAReusedIdCancelsTheOldTouch) {
  WebInputMapper m;
  Input in;
  // No finger 5 has begun, so its move and end must neither create a touch nor disturb the count.
  m.touch(TouchPhase::Moved, 5, 10, 10, in);
  m.touch(TouchPhase::Ended, 5, 10, 10, in);
  in.latch();
  EXPECT_TRUE(in.touches().empty());
  EXPECT_EQ(m.fingers_down(), 0u);

  m.touch(TouchPhase::Began, 5, 10, 10, in);
  in.latch();
  // The browser lost this finger's end and hands its id out again.
  m.touch(TouchPhase::Began, 5, 20, 20, in);
  in.latch();
  EXPECT_EQ(m.fingers_down(), 1u);
  // The canceled touch still occupies id 0 in this latch, so the new one takes id 1 and both can
  // be reported, though just one finger is down.
  ASSERT_EQ(in.touches().size(), 2u);
  ASSERT_NE(touch_with_id(in, 0), nullptr);
  EXPECT_EQ(touch_with_id(in, 0)->phase, TouchPhase::Canceled);
  ASSERT_NE(touch_with_id(in, 1), nullptr);
  EXPECT_EQ(touch_with_id(in, 1)->phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(touch_with_id(in, 1)->position.x, 20);
}

TEST(WebInputMapper, MouseButtonsAreTheDesktopWindowsAndTheRightOneHoldsFire2) {
  struct ButtonCase {
    int dom_button;
    int game_button;  // -1: ignored
    bool fire2;
  };
  // The DOM numbers the middle button 1 and the right one 2, the game the other way round, so
  // those two swap; buttons 3 and 4 are dropped.
  const ButtonCase cases[] = {{0, 0, false}, {2, 1, true}, {1, 2, false}, {3, -1, false}, {4, -1, false}};
  for (const ButtonCase& c : cases) {
    WebInputMapper m;
    Input in;
    m.mouse_button(c.dom_button, true, 10, 20, in);
    in.latch();
    // For an ignored button game_button is -1, which matches no b, so all three must read as up.
    for (int b = 0; b < 3; ++b) EXPECT_EQ(in.pointer(b), b == c.game_button) << "DOM button " << c.dom_button;
    EXPECT_EQ(in.button("Fire2"), c.fire2) << "DOM button " << c.dom_button;
    if (c.game_button >= 0) {
      // No metrics were set, so this rests on the mapper's initial canvas height: 720 - 20 = 700.
      EXPECT_FLOAT_EQ(in.pointer_position().y, 700);
    }
    m.mouse_button(c.dom_button, false, 10, 20, in);
    in.latch();
    EXPECT_FALSE(in.button("Fire2"));
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(in.pointer(b));
  }
}

TEST(WebInputMapper, TheWheelScrollsOneNotchEitherWay) {
  // Just the sign of deltaY counts, and it is flipped: 120 and 3 both give -1, while zero does not
  // scroll.
  const std::pair<double, float> cases[] = {{120, -1}, {3, -1}, {-53, 1}, {0, 0}};
  for (auto [delta, amount] : cases) {
    WebInputMapper m;
    Input in;
    m.wheel(delta, in);
    in.latch();
    EXPECT_FLOAT_EQ(in.scroll(), amount) << "deltaY " << delta;
  }
}

TEST(WebInputMapper, KeysArriveByTheirDomCode) {
  // Codes must match exactly, including case and length, and function keys stop at F12; anything
  // else gives Key::None.
  const std::pair<const char*, Key> cases[] = {
      {"KeyA", Key::A},        {"KeyR", Key::R},      {"KeyZ", Key::Z},       {"Digit0", Key::Num0},
      {"Digit9", Key::Num9},   {"F1", Key::F1},       {"F5", Key::F5},        {"F12", Key::F12},
      {"Escape", Key::Escape}, {"Space", Key::Space}, {"Enter", Key::Return}, {"ArrowLeft", Key::Left},
      {"F13", Key::None},      {"F0", Key::None},     {"Fx", Key::None},      {"Keya", Key::None},
      {"KeyAB", Key::None},    {"Digit", Key::None},  {"", Key::None},        {"MetaLeft", Key::None},
  };
  for (auto [code, key] : cases) EXPECT_EQ(WebInputMapper::key_for_code(code), key) << "\"" << code << "\"";
}

TEST(WebInputMapper, F5AsksForFullScreenAndRepeatsAreDropped) {
  WebInputMapper m;
  Input in;
  // The flags after the code are pressed and repeat. The press alone asks for full screen; the
  // release returns None, so one stroke cannot toggle it twice.
  EXPECT_EQ(m.key("F5", true, false, in), WebInputMapper::Action::Fullscreen);
  EXPECT_EQ(m.key("F5", false, false, in), WebInputMapper::Action::None);
  EXPECT_EQ(m.key("KeyR", true, false, in), WebInputMapper::Action::None);
  in.latch();
  EXPECT_TRUE(in.key_down(Key::R));
  // R is let go first, so that the repeat arrives while the key is up; if repeats counted as
  // presses, R would read as held at the end.
  m.key("KeyR", false, false, in);
  in.latch();
  m.key("KeyR", true, true, in);
  in.latch();
  EXPECT_FALSE(in.key(Key::R));
}

TEST(WebInputMapper, LettingGoOfEverythingEndsTouchesAndButtons) {
  WebInputMapper m;
  Input in;
  m.touch(TouchPhase::Began, 1, 10, 10, in);
  m.touch(TouchPhase::Began, 2, 30, 10, in);
  // DOM button 2 is the game's button 1, which also holds Fire2, so both are checked after the
  // release.
  m.mouse_button(2, true, 50, 50, in);
  in.latch();
  ASSERT_TRUE(in.button("Fire2"));
  // The finger count drops to zero, while the touches are reported as Canceled for one latch and
  // are gone after the next.
  m.release_all(in);
  in.latch();
  EXPECT_EQ(m.fingers_down(), 0u);
  for (const eng::Touch& t : in.touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
  EXPECT_FALSE(in.button("Fire2"));
  EXPECT_FALSE(in.pointer(1));
  in.latch();
  EXPECT_TRUE(in.touches().empty());
}

}  // namespace
}  // namespace app
