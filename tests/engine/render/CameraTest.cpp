// Cameras: which one is the main camera, and rays and screen points through it and its viewport.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

using namespace eng;

namespace {

// The tolerance is absolute and applies to each axis by itself, so a failure tells which axis is
// off.
void expect_near(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Each test gets a new fixture and so its own App, with no cameras left from another test. The
// pixel numbers in the tests follow from the 800 x 600 screen set here: its centre is (400, 300).
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    auto reg = std::make_shared<ClassRegistry>();
    register_render_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
    app->input().set_screen_size({800, 600});
  }
  // The app owns the object, so the returned reference is good only until that object is
  // destroyed. The tag decides whether the camera can be the main one.
  Camera& make(const std::string& name, const std::string& tag, float depth) {
    GameObject& g = app->create_object(name);
    g.set_tag(tag);
    Camera& c = g.add_component<Camera>();
    c.depth = depth;
    return c;
  }
  std::unique_ptr<App> app;
};

TEST_F(CameraTest, MainCameraIsTheTaggedEnabledOneWithTheGreatestDepth) {
  struct Cam {
    const char* name;
    const char* tag;
    float depth;
    bool enabled;
    bool active;
  };
  struct Case {
    const char* what;
    std::vector<Cam> cams;
    const char* main;  // null: none
  };
  // Each losing camera would win but for the one property its case is about. The disabled "b", for
  // example, has depth 2 against 0 for "a".
  const std::vector<Case> cases = {
      {"greatest depth wins", {{"a", "MainCamera", 0, true, true}, {"b", "MainCamera", 2, true, true}}, "b"},
      {"a disabled camera does not count",
       {{"a", "MainCamera", 0, true, true}, {"b", "MainCamera", 2, false, true}},
       "a"},
      {"a camera on an inactive object does not count",
       {{"a", "MainCamera", 0, true, true}, {"b", "MainCamera", 2, true, false}},
       "a"},
      {"an untagged camera does not count, however deep",
       {{"a", "MainCamera", -1, true, true}, {"b", "Untagged", 5, true, true}},
       "a"},
      {"the first made wins a tie",
       {{"a", "MainCamera", 1, true, true}, {"b", "MainCamera", 1, true, true}},
       "a"},
      {"no tagged camera, no main camera", {{"a", "Untagged", 0, true, true}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<GameObject*> made;
    for (const auto& cam : c.cams) {
      Camera& k = make(cam.name, cam.tag, cam.depth);
      k.set_enabled(cam.enabled);
      k.game_object().set_active(cam.active);
      made.push_back(&k.game_object());
    }
    Camera* main = Camera::main(*app);
    if (c.main) {
      ASSERT_NE(main, nullptr);
      EXPECT_EQ(main->game_object().name(), c.main);
    } else {
      EXPECT_EQ(main, nullptr);
    }
    // All cases run in one app, so the cameras of a case must be gone before the next one starts.
    // The enabled "b" of depth 2 from the first case would otherwise still compete in the second,
    // where "a" is expected.
    for (GameObject* g : made) app->destroy(*g);
    app->step(1.0 / 60);
  }
}

TEST_F(CameraTest, DrawingOrderIsByDepth) {
  Camera& a = make("a", "Untagged", 3);
  Camera& b = make("b", "MainCamera", -1);
  Camera& c = make("c", "Untagged", 3);
  make("off", "Untagged", 0).set_enabled(false);
  // Depth -1 comes first, then the two cameras of depth 3 in the order they were made. The
  // disabled one would sit between them at depth 0 but is left out, and the tag plays no part.
  EXPECT_EQ(Camera::all(*app), (std::vector<Camera*>{&b, &a, &c}));
}

TEST_F(CameraTest, RayThroughTheCentreIsTheForwardAndAPointAheadMapsToTheCentre) {
  Camera& cam = make("cam", "MainCamera", 0);
  cam.field_of_view = 40;
  cam.near_clip = 0.5f;
  cam.game_object().set_position({3, 4, -5});
  cam.game_object().set_euler_angles({20, 135, 0});
  const Vec3 fwd = cam.game_object().forward();

  Ray r = cam.screen_point_to_ray({400, 300});
  expect_near(r.direction, fwd);
  // Rays start on the near plane, here 0.5 ahead of the camera, not at the camera's own position.
  expect_near(r.origin, Vec3{3, 4, -5} + fwd * 0.5f);

  Vec3 s = cam.world_to_screen_point(Vec3{3, 4, -5} + fwd * 25);
  EXPECT_NEAR(s.x, 400, 1e-2);
  EXPECT_NEAR(s.y, 300, 1e-2);
  // The z of a screen point is the depth in front of the camera itself, so it is the full 25 and
  // not 24.5 from the near plane.
  EXPECT_NEAR(s.z, 25, 1e-3);
}

TEST_F(CameraTest, ScreenPointsAndRaysAgreeAwayFromTheCentre) {
  Camera& cam = make("cam", "MainCamera", 0);
  cam.field_of_view = 60;
  cam.game_object().set_euler_angles({0, 90, 0});  // looking along +X

  // The top edge of the screen is half the vertical field of view up.
  Ray top = cam.screen_point_to_ray({400, 600});
  // The direction has unit length, so its y is the sine of the angle above the horizon: half of 60
  // degrees gives 30. Screen y counts upwards, with 600 at the top edge.
  EXPECT_NEAR(std::asin(top.direction.y) * kRad2Deg, 30, 1e-2);
  // Pixels increase to the right of the view.
  Vec3 right_of_view = cam.world_to_screen_point({10, 0, -2});
  EXPECT_GT(right_of_view.x, 400);

  for (Vec2 px : {Vec2{0, 0}, Vec2{123, 456}, Vec2{799, 10}}) {
    Ray r = cam.screen_point_to_ray(px);
    // The z of this point carries the depth, which the way back through screen_to_world_point
    // needs to find the same spot along the ray.
    Vec3 back = cam.world_to_screen_point(r.at(40));
    EXPECT_NEAR(back.x, px.x, 1e-2);
    EXPECT_NEAR(back.y, px.y, 1e-2);
    expect_near(cam.screen_to_world_point(back), r.at(40), 1e-3f);
  }
}

TEST_F(CameraTest, ViewportShiftsTheCentreAndTheAspect) {
  Camera& cam = make("cam", "MainCamera", 0);
  // The right half of the screen: 400 x 600 pixels starting at x = 400, so its centre is at x =
  // 600.
  cam.viewport = {0.5f, 0, 0.5f, 1};
  EXPECT_FLOAT_EQ(cam.aspect(), 400.0f / 600.0f);
  Vec3 s = cam.world_to_screen_point({0, 0, 10});
  EXPECT_NEAR(s.x, 600, 1e-2);
  EXPECT_NEAR(s.y, 300, 1e-2);
  expect_near(cam.screen_point_to_ray({600, 300}).direction, Vec3::forward());

  // A viewport shifted half off the screen shows only its right half, on the left of the screen.
  cam.viewport = {-0.5f, 0, 1, 1};
  // This viewport runs from x = -400 to 400, which puts its centre on the left edge of the screen.
  EXPECT_NEAR(cam.world_to_screen_point({0, 0, 10}).x, 0, 1e-2);
}

TEST_F(CameraTest, MatricesProjectLikeTheScreenPoints) {
  Camera& cam = make("cam", "MainCamera", 0);
  cam.game_object().set_position({1, 2, 3});
  cam.game_object().set_euler_angles({-10, 30, 0});
  Vec3 world{4, 1, 20};
  // The view matrix applies first, then the projection. The rows for x, y and w are multiplied out
  // by hand because the division by w must come afterwards.
  Mat4 clip = cam.projection_matrix() * cam.view_matrix();
  float x = clip.at(0, 0) * world.x + clip.at(0, 1) * world.y + clip.at(0, 2) * world.z + clip.at(0, 3);
  float y = clip.at(1, 0) * world.x + clip.at(1, 1) * world.y + clip.at(1, 2) * world.z + clip.at(1, 3);
  float w = clip.at(3, 0) * world.x + clip.at(3, 1) * world.y + clip.at(3, 2) * world.z + clip.at(3, 3);
  Vec3 s = cam.world_to_screen_point(world);
  // After the division by w the screen spans -1 to 1, so adding 1 and halving gives a fraction of
  // the width: 0 lands on pixel 400.
  EXPECT_NEAR((x / w + 1) * 0.5f * 800, s.x, 1e-2);
  EXPECT_NEAR((y / w + 1) * 0.5f * 600, s.y, 1e-2);
  // The camera's own position is the origin of view space.
  expect_near(cam.view_matrix().transform_point({1, 2, 3}), Vec3{});
}

TEST_F(CameraTest, ContentFieldsAreCheckedAndReflected) {
  const ClassInfo* info = app->classes().find("Camera");
  ASSERT_NE(info, nullptr);
  for (const char* f : {"enabled", "field_of_view", "near_clip", "far_clip", "depth", "background",
                        "viewport", "clear_flags"})
    EXPECT_NE(info->field(f), nullptr) << f;
  Camera& cam = make("cam", "MainCamera", 0);
  // The list is read in the order x, y, width, height. A list of the wrong length is refused with
  // an exception, as the one-number list below shows.
  info->field("viewport")->set(cam, Value(ValueList{Value(0.5f), Value(0.0f), Value(0.5f), Value(1.0f)}));
  EXPECT_EQ(cam.viewport, (Rect{0.5f, 0, 0.5f, 1}));
  EXPECT_THROW(info->field("viewport")->set(cam, Value(ValueList{Value(1.0f)})), std::invalid_argument);
  // Flags are set by their content name, and a name that is not known throws.
  info->field("clear_flags")->set(cam, Value(std::string("solid")));
  EXPECT_EQ(cam.clear_flags, ClearFlags::SolidColor);
  EXPECT_THROW(info->field("clear_flags")->set(cam, Value(std::string("sky"))), std::invalid_argument);
}

}  // namespace
