// A game controller through the touch controls: the stick turns the view through the look pad,
// faster the further it is pushed; the right trigger holds the fire control while it is pulled,
// unless that control is hidden; the left trigger steps the zoom once a pull; A and B are the breath
// and back keys.
#include <gtest/gtest.h>

#include "app/window/PadMapper.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/FireControl.h"
#include "engine/touch/LookPad.h"
#include "engine/touch/TouchControls.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace uitest;
using app::PadMapper;
using app::PadState;

namespace {

struct PadControls : UiScene {
  GameObject& root = canvas("PadCanvas");
  LookPad& look = widget<LookPad>(root, "look_touch_pad", {0, 0, 1280, 720});
  FireControl& fire = widget<FireControl>(root, "FireButton", {1100, 100, 120, 120});
  PadMapper pad;
  PadControls() { step(); }
  void frame(const PadState& s) {
    pad.apply(*app, s, 1.0f / 60);
    step();
  }
  float mouse_x() { return app->input().axis("Mouse X"); }
};

TEST(PadMapper, TheStickSpeedRisesWithTheSquareOutsideTheDeadZone) {
  struct Case {
    float deflection, speed;
  } cases[] = {{0, 0}, {PadMapper::kDeadZone, 0}, {1, PadMapper::kFullSpeed}, {2, PadMapper::kFullSpeed}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(PadMapper::look_speed(c.deflection), c.speed) << c.deflection;
  const float half = PadMapper::look_speed(0.575f);  // half way between the dead zone and the end
  EXPECT_NEAR(half, PadMapper::kFullSpeed * 0.25f, 1e-4);
}

TEST(PadMapper, TheRightStickTurnsTheViewThroughTheLookPad) {
  PadControls s;
  PadState push;
  push.right_x = 1;
  s.frame(push);  // the finger comes down
  s.frame(push);
  const float full = s.mouse_x();
  EXPECT_GT(full, 0);
  push.right_x = 0.5f;
  s.frame(push);
  EXPECT_GT(s.mouse_x(), 0);
  EXPECT_LT(s.mouse_x(), full * 0.5f) << "a half push turns slower than half as fast";
  s.frame(PadState{});  // let go: the finger lifts
  s.frame(PadState{});
  EXPECT_EQ(s.mouse_x(), 0);
  EXPECT_FALSE(s.look.dragging());
  // A blocked look pad keeps its rule for the pad too.
  s.look.block_direct_touches = true;
  push.right_x = 1;
  s.frame(push);
  s.frame(push);
  EXPECT_EQ(s.mouse_x(), 0);
}

TEST(PadMapper, TheRightTriggerHoldsTheFireControlUnlessItIsHidden) {
  PadControls s;
  PadState pull;
  pull.right_trigger = 1;
  s.frame(pull);
  EXPECT_TRUE(s.app->input().button("Fire1"));
  pull.right_trigger = 0.4f;  // not yet let go
  s.frame(pull);
  EXPECT_TRUE(s.app->input().button("Fire1"));
  s.frame(PadState{});
  EXPECT_FALSE(s.app->input().button("Fire1"));
  s.fire.game_object().set_active(false);
  s.frame(PadState{1, 0, 0, 1});
  EXPECT_FALSE(s.app->input().button("Fire1")) << "no fire while the control is not shown";
}

TEST(PadMapper, TheLeftTriggerStepsTheZoomOncePerPullAndTheButtonsAreKeys) {
  PadControls s;
  PadState zoom;
  zoom.left_trigger = 1;
  s.frame(zoom);
  EXPECT_EQ(s.app->input().scroll(), 1);
  s.frame(zoom);
  EXPECT_EQ(s.app->input().scroll(), 0) << "held, it steps once";
  PadState keys;
  keys.a = true;
  keys.b = true;
  s.frame(keys);
  EXPECT_TRUE(s.app->input().key(eng::Key::P));
  EXPECT_TRUE(s.app->input().key_down(eng::kBackKey));
  s.frame(PadState{});
  EXPECT_FALSE(s.app->input().key(eng::Key::P));
}

}  // namespace
