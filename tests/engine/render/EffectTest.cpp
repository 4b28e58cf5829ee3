// Timed effects and what the front end draws: effects end on the game clock and remove or hide
// their object; visuals, lights and their content fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/render/Effect.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Visual.h"
#include "engine/scene/GameObject.h"
#include "tests/FrameTimes.h"

using namespace eng;

namespace {

// Steps a real App in fixed kFrame60 frames, so effect lifetimes are measured in simulated time
// and no test has to wait. The fixture registers just the render classes and loads no build list;
// make() sets up an object with an Effect and run() moves the clock on. The effect tests then
// watch the object, where it may be removed through a Ref, which turns false once the object is
// gone. The last two tests step no frames: they set fields by name through reflection, the way
// content does, and read the results and the RenderWorld lists directly.
class EffectTest : public ::testing::Test {
 protected:
  EffectTest() {
    auto reg = std::make_shared<ClassRegistry>();
    register_render_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
  }
  // The object stays inactive while the fields are filled in, so the effect first becomes active
  // with its final duration and flags.
  Effect& make(float duration, bool deactivate, bool loop = false) {
    GameObject& g = app->create_object("flash");
    g.set_active(false);
    Effect& e = g.add_component<Effect>();
    e.kind = "muzzle_flash";
    e.duration = duration;
    e.deactivate_when_done = deactivate;
    e.loop = loop;
    g.set_active(true);
    return e;
  }
  void run(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame. With frames of 1/60 s, 0.4 s is 24
    // frames; plain truncation could lose one when the quotient lands just under 24.
    int frames = static_cast<int>(seconds / kFrame60 + 0.5);
    for (int i = 0; i < frames; ++i) app->step(kFrame60);
  }
  std::unique_ptr<App> app;
};

TEST_F(EffectTest, RemovesItsObjectOnceItsLifetimeHasRunOut) {
  Effect& e = make(0.5f, false);
  // Taken while the object still exists. Once it has been removed, the plain reference e must not
  // be touched, so the Ref alone answers whether it is there.
  Ref<GameObject> obj(&e.game_object());
  EXPECT_TRUE(e.is_playing());
  run(0.4);
  ASSERT_TRUE(obj);
  // After 0.4 s of 0.5 s the share is about 0.8; the loose bound leaves room for a few frames.
  EXPECT_GT(e.normalized_age(), 0.6f);
  run(0.2);
  EXPECT_FALSE(obj);
  EXPECT_TRUE(app->system<RenderWorld>().effects().empty());
}

TEST_F(EffectTest, DeactivatesInsteadWhenAskedAndPlaysAgainWhenShown) {
  Effect& e = make(0.5f, true);
  run(0.6);
  GameObject& g = e.game_object();
  EXPECT_FALSE(g.active_self());
  EXPECT_FALSE(e.is_playing());
  g.set_active(true);
  EXPECT_TRUE(e.is_playing());
  // Activation alone resets the age, before any frame has run, so the exact comparison with 0
  // holds.
  EXPECT_EQ(e.age(), 0);
  run(0.6);
  EXPECT_FALSE(g.active_self());
}

TEST_F(EffectTest, LifetimeRunsOnTheGameClock) {
  Effect& e = make(0.5f, false);
  Ref<GameObject> obj(&e.game_object());
  app->clock().time_scale = 0;
  // Four lifetimes of frames pass with the game clock stopped, and none of it counts towards the
  // 0.5 s.
  run(2.0);
  EXPECT_TRUE(obj);
  app->clock().time_scale = 1;
  run(0.6);
  EXPECT_FALSE(obj);
}

TEST_F(EffectTest, LoopingEffectPlaysOnUntilStopped) {
  Effect& e = make(0.5f, false, true);
  Ref<GameObject> obj(&e.game_object());
  run(2.1);
  ASSERT_TRUE(obj);
  EXPECT_TRUE(e.is_playing());
  // 2.1 s is four rounds of 0.5 s and about 0.1 s more, so the age must have started over instead
  // of growing.
  EXPECT_LT(e.age(), 0.5f);
  e.stop();
  run(1.0);
  EXPECT_TRUE(obj);  // stopping leaves the object where it is
  EXPECT_FALSE(e.is_playing());
}

TEST_F(EffectTest, VisualsShownAndTheirShapesFromContent) {
  GameObject& body = app->create_object("body");
  body.set_position({1, 0, 0});
  body.set_local_scale({2, 2, 2});
  Visual& v = body.add_component<Visual>();
  const ClassInfo* info = app->classes().find("Visual");
  ASSERT_NE(info, nullptr);
  for (const char* f : {"enabled", "shape", "size", "offset", "color", "visible", "part"})
    EXPECT_NE(info->field(f), nullptr) << f;
  info->field("shape")->set(v, Value(std::string("capsule")));
  EXPECT_EQ(v.shape, Shape::Capsule);
  try {
    info->field("shape")->set(v, Value(std::string("cone")));
    // ADD_FAILURE records the failure and goes on, so the checks further down still run.
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("unknown shape \"cone\""), std::string::npos);
  }
  v.size = {0.5f, 2, 0.5f};
  v.offset = {0, 1, 0};
  // The unit primitive's top lands at the object's position + scale × (offset + size / 2).
  Vec3 top = v.model_matrix().transform_point({0, 0.5f, 0});
  // With scale 2, offset 1 and height 2 the top is at 2 × (1 + 1) = 4; x stays at the object's own
  // 1.
  EXPECT_NEAR(top.y, 2 * (1 + 1), 1e-5);
  EXPECT_NEAR(top.x, 1, 1e-5);

  EXPECT_TRUE(v.shown());
  v.visible = false;
  EXPECT_FALSE(v.shown());
  // A visual with visible off is still listed, so whoever draws has to ask shown(); deactivating
  // the object is what takes it off the list.
  EXPECT_EQ(app->system<RenderWorld>().visuals(), std::vector<Visual*>{&v});
  body.set_active(false);
  EXPECT_TRUE(app->system<RenderWorld>().visuals().empty());
}

TEST_F(EffectTest, LightKindsFromContent) {
  Light& l = app->create_object("sun").add_component<Light>();
  const ClassInfo* info = app->classes().find("Light");
  ASSERT_NE(info, nullptr);
  for (const char* f : {"enabled", "kind", "intensity", "color", "range"})
    EXPECT_NE(info->field(f), nullptr) << f;
  info->field("kind")->set(l, Value(std::string("point")));
  EXPECT_EQ(l.kind, LightType::Point);
  EXPECT_THROW(info->field("kind")->set(l, Value(std::string("spot"))), std::invalid_argument);
  l.game_object().set_euler_angles({90, 0, 0});
  EXPECT_NEAR(l.direction().y, -1, 1e-5);  // pitched down, it shines down
  EXPECT_EQ(app->system<RenderWorld>().lights(), std::vector<Light*>{&l});
}

}  // namespace
