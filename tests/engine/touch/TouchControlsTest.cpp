// The touch controls as the rifle reads them: a drag on the look pad gives "Mouse X"/"Mouse Y"
// for the frames the finger moves, the fire button holds "Fire1", and both work at once.
#include <gtest/gtest.h>

#include "../ui/UiTestScene.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/FireControl.h"
#include "engine/touch/LookPad.h"
#include "engine/touch/PauseControl.h"
#include "engine/touch/TouchControls.h"

using namespace uitest;

namespace {

struct Controls : UiScene {
  GameObject& root = canvas("CFCanvas");
  TouchControls& marker = root.add_component<TouchControls>();
  LookPad& pad = widget<LookPad>(root, "look_touch_pad", {0, 0, 1280, 720});
  FireControl& fire = widget<FireControl>(root, "FireButton", {1100, 100, 120, 120});
  PauseControl& pause = widget<PauseControl>(root, "pause_btn", {1200, 640, 60, 60});
  explicit Controls(Vec2 screen = {1280, 720}) : UiScene(screen) { step(); }
  float mouse_x() { return app->input().axis("Mouse X"); }
  float mouse_y() { return app->input().axis("Mouse Y"); }
  bool fire_held() { return app->input().button("Fire1"); }
  bool fire_down() { return app->input().button_down("Fire1"); }
  bool fire_up() { return app->input().button_up("Fire1"); }
};

TEST(TouchControls, LookPadDragGivesTheMouseAxesWhileTheFingerMoves) {
  // The same drag in reference units turns the view alike on a screen twice as large.
  for (float k : {1.0f, 2.0f}) {
    SCOPED_TRACE(k);
    Controls s({1280 * k, 720 * k});
    s.touch(0, TouchPhase::Began, Vec2{600, 300} * k);
    s.step();
    EXPECT_EQ(s.mouse_x(), 0);
    EXPECT_TRUE(s.pad.dragging());
    s.touch(0, TouchPhase::Moved, Vec2{650, 280} * k);
    s.step();
    EXPECT_FLOAT_EQ(s.mouse_x(), 50 * 0.1f);
    EXPECT_FLOAT_EQ(s.mouse_y(), -20 * 0.1f);
    s.step();  // the finger rests
    EXPECT_EQ(s.mouse_x(), 0);
    EXPECT_EQ(s.mouse_y(), 0);
    s.touch(0, TouchPhase::Ended, Vec2{640, 280} * k);
    s.step();
    EXPECT_FLOAT_EQ(s.mouse_x(), -10 * 0.1f);
    EXPECT_FALSE(s.pad.dragging());
  }
}

TEST(TouchControls, BlockedLookPadIgnoresFingers) {
  Controls s;
  s.pad.block_direct_touches = true;
  s.touch(0, TouchPhase::Began, {600, 300});
  s.step();
  s.touch(0, TouchPhase::Moved, {700, 300});
  s.step();
  EXPECT_EQ(s.mouse_x(), 0);
  // Blocking mid-drag stops the turn at once; unblocking does not pick up a finger already down.
  s.pad.block_direct_touches = false;
  s.touch(1, TouchPhase::Began, {600, 300});
  s.step();
  s.touch(1, TouchPhase::Moved, {610, 300});
  s.touch(0, TouchPhase::Moved, {800, 300});
  s.step();
  EXPECT_FLOAT_EQ(s.mouse_x(), 1);
  s.pad.block_direct_touches = true;
  s.touch(1, TouchPhase::Moved, {700, 300});
  s.step();
  EXPECT_EQ(s.mouse_x(), 0);
}

TEST(TouchControls, FireControlHoldsFire1) {
  Controls s;
  s.touch(0, TouchPhase::Began, {1160, 160});
  s.step();
  EXPECT_TRUE(s.fire_down());
  EXPECT_TRUE(s.fire_held());
  EXPECT_TRUE(s.fire.held());
  s.step();
  EXPECT_FALSE(s.fire_down());
  EXPECT_TRUE(s.fire_held());
  // Sliding off the button keeps it held until the finger lifts.
  s.touch(0, TouchPhase::Moved, {900, 160});
  s.step();
  EXPECT_TRUE(s.fire_held());
  EXPECT_EQ(s.mouse_x(), 0);  // the fire finger does not turn the view
  s.touch(0, TouchPhase::Ended, {900, 160});
  s.step();
  EXPECT_TRUE(s.fire_up());
  EXPECT_FALSE(s.fire_held());
  s.step();
  EXPECT_FALSE(s.fire_up());
}

TEST(TouchControls, TapWithinOneFrameIsSeenDownThenUp) {
  Controls s;
  s.tap({1160, 160});
  EXPECT_TRUE(s.fire_down());
  EXPECT_TRUE(s.fire_held());
  s.step();
  EXPECT_TRUE(s.fire_up());
  EXPECT_FALSE(s.fire_held());
}

TEST(TouchControls, HiddenOrDisabledFireControlDoesNothing) {
  Controls s;
  s.fire.set_enabled(false);
  s.tap({1160, 160});
  EXPECT_FALSE(s.fire_down());
  s.fire.set_enabled(true);
  s.fire.game_object().set_active(false);
  // The press falls through to the look pad under it.
  s.touch(0, TouchPhase::Began, {1160, 160});
  s.step();
  EXPECT_FALSE(s.fire_held());
  s.touch(0, TouchPhase::Moved, {1170, 160});
  s.step();
  EXPECT_FLOAT_EQ(s.mouse_x(), 1);
  // A whole canvas switched off takes every control with it.
  s.root.get_component<Canvas>()->set_enabled(false);
  s.touch(0, TouchPhase::Moved, {1270, 160});
  s.step();
  EXPECT_EQ(s.mouse_x(), 0);
}

TEST(TouchControls, SwitchingTheFireControlOffWhileHeldReleasesFire1) {
  Controls s;
  s.touch(0, TouchPhase::Began, {1160, 160});
  s.step();
  ASSERT_TRUE(s.fire_held());
  // As after a shot: the control is off until the rifle is ready again.
  s.fire.set_enabled(false);
  EXPECT_FALSE(s.fire_held());
  EXPECT_TRUE(s.fire_up());
  s.step();
  s.fire.set_enabled(true);
  s.step();
  EXPECT_FALSE(s.fire_held());  // the finger still down does not press again
  s.touch(0, TouchPhase::Ended, {1160, 160});
  s.step();
  EXPECT_FALSE(s.fire_up());
}

TEST(TouchControls, LookAndFireWithTwoFingersAtOnce) {
  Controls s;
  s.touch(0, TouchPhase::Began, {400, 300});
  s.step();
  s.touch(1, TouchPhase::Began, {1160, 160});
  s.touch(0, TouchPhase::Moved, {430, 310});
  s.step();
  EXPECT_TRUE(s.fire_down());
  EXPECT_FLOAT_EQ(s.mouse_x(), 3);
  EXPECT_FLOAT_EQ(s.mouse_y(), 1);
  s.touch(0, TouchPhase::Moved, {420, 310});
  s.step();
  EXPECT_TRUE(s.fire_held());
  EXPECT_FLOAT_EQ(s.mouse_x(), -1);
  // Lifting the look finger leaves fire held; lifting fire leaves nothing behind.
  s.touch(0, TouchPhase::Ended, {420, 310});
  s.step();
  EXPECT_TRUE(s.fire_held());
  s.touch(1, TouchPhase::Ended, {1160, 160});
  s.step();
  EXPECT_TRUE(s.fire_up());
  EXPECT_EQ(s.ui().captured_by(0), nullptr);
  EXPECT_EQ(s.ui().captured_by(1), nullptr);
}

TEST(TouchControls, PauseControlPressesPause) {
  Controls s;
  s.tap({1230, 670});
  EXPECT_TRUE(s.app->input().button_down("Pause"));
  EXPECT_FALSE(s.fire_held());
}

TEST(TouchControls, FoundThroughTheMarker) {
  Controls s;
  s.fire.game_object().set_active(false);
  EXPECT_EQ(TouchControls::find(*s.app), &s.marker);
  EXPECT_EQ(s.marker.look_pad(), &s.pad);
  EXPECT_EQ(s.marker.button("Fire1"), &s.fire);
  EXPECT_EQ(s.marker.button("Pause"), &s.pause);
  EXPECT_EQ(s.marker.button("Jump"), nullptr);
  EXPECT_EQ(s.marker.canvas(), s.root.get_component<Canvas>());
}

}  // namespace
