// The target markers: enrolled by activating the marker object, drawn only while tracking is on,
// over the target when it is on screen and clamped to the screen's edge, pointing at it, when not.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/indicator/IndicatorSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

using namespace eng;

namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr float kMargin = 32;

TEST(Indicator, MarkGoesOverTheTargetOrToTheEdge) {
  struct Row {
    const char* name;
    Vec3 projected;
    bool on_screen;
    Vec2 edge;
    float angle;
  };
  const Row rows[] = {
      {"on screen", {300, 200, 10}, true, {}, 0},
      {"on the border", {1280, 0, 10}, true, {}, 0},
      {"off to the right", {2000, 360, 10}, false, {1280 - kMargin, 360}, 0},
      {"off above", {640, 5000, 10}, false, {640, 720 - kMargin}, 90},
      {"off below left, along the diagonal",
       {640 - 1000, 360 - 1000, 10},
       false,
       {640 - 328, 360 - 328},
       -135},
      // Behind the camera the projection is mirrored: a point "left" on screen is really right.
      {"behind the camera", {100, 360, -5}, false, {1280 - kMargin, 360}, 0},
      {"behind, inside the screen", {640, 300, -5}, false, {640, 720 - kMargin}, 90},
      {"straight behind", {640, 360, -5}, false, {640, kMargin}, -90},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    IndicatorState s = IndicatorSystem::place(r.projected, kScreen, kMargin);
    EXPECT_EQ(s.on_screen, r.on_screen);
    EXPECT_EQ(s.depth, r.projected.z);
    if (r.on_screen) {
      EXPECT_EQ(s.screen_position, (Vec2{r.projected.x, r.projected.y}));
      continue;
    }
    EXPECT_NEAR(s.edge_position.x, r.edge.x, 1e-2);
    EXPECT_NEAR(s.edge_position.y, r.edge.y, 1e-2);
    EXPECT_NEAR(s.edge_angle, r.angle, 1e-3);
  }
}

struct IndicatorScene {
  std::shared_ptr<ClassRegistry> reg = std::make_shared<ClassRegistry>();
  std::unique_ptr<App> app;
  IndicatorScene() {
    register_indicator_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
    app->input().set_screen_size(kScreen);
  }
  IndicatorSystem& service() { return app->system<IndicatorSystem>(); }
  // A character with its marker as first child, switched off as in the mission templates.
  IndicatorMarker& character(const std::string& name, Vec3 at) {
    GameObject& body = app->create_object(name);
    body.set_position(at);
    GameObject& mark = app->create_object("indicator", &body);
    mark.set_active(false);
    auto& m = mark.add_component<IndicatorMarker>();
    m.offset = {0, 2, 0};
    return m;
  }
};

TEST(Indicator, MarkersEnrolByActivationAndShowWhileTracking) {
  IndicatorScene s;
  // A flat projection: world x, y are screen pixels, z the depth.
  s.service().set_projector([](Vec3 w) { return std::optional<Vec3>(w); });
  IndicatorMarker& near = s.character("Criminal 1", {400, 300, 20});
  IndicatorMarker& away = s.character("Criminal 2", {-900, 300, 20});
  EXPECT_TRUE(s.service().markers().empty());
  near.game_object().set_active(true);
  away.game_object().set_active(true);
  EXPECT_EQ(s.service().markers(), (std::vector<IndicatorMarker*>{&near, &away}));
  s.app->step(1.0 / 60);
  EXPECT_FALSE(near.state().shown);  // tracking starts off
  s.service().start_tracking();
  s.app->step(1.0 / 60);
  EXPECT_TRUE(near.state().shown);
  EXPECT_TRUE(near.state().on_screen);
  EXPECT_EQ(near.state().screen_position, (Vec2{400, 302}));
  EXPECT_TRUE(away.state().shown);
  EXPECT_FALSE(away.state().on_screen);
  EXPECT_NEAR(away.state().edge_position.x, kMargin, 1e-3);
  // A marker that only wants the edge arrow is not drawn while its target is in view.
  near.show_on_screen = false;
  s.app->step(1.0 / 60);
  EXPECT_FALSE(near.state().shown);
  // Stopping tracking hides everything at once; deactivating the marker withdraws its target.
  s.service().stop_tracking();
  EXPECT_FALSE(away.state().shown);
  away.game_object().set_active(false);
  EXPECT_EQ(s.service().markers(), (std::vector<IndicatorMarker*>{&near}));
  // A removed character leaves the list too.
  s.app->destroy(*near.game_object().parent());
  s.app->step(1.0 / 60);
  EXPECT_TRUE(s.service().markers().empty());
}

TEST(Indicator, PlacesMarksForTheMainCamera) {
  IndicatorScene s;
  GameObject& cam_obj = s.app->create_object("Main Camera");
  cam_obj.set_tag("MainCamera");
  cam_obj.add_component<Camera>();
  IndicatorMarker& ahead = s.character("Target", {0, -2, 10});
  IndicatorMarker& behind = s.character("Innocent", {3, -2, -10});
  ahead.game_object().set_active(true);
  behind.game_object().set_active(true);
  s.service().start_tracking();
  s.app->step(1.0 / 60);
  ASSERT_TRUE(ahead.state().shown);
  EXPECT_TRUE(ahead.state().on_screen);
  EXPECT_NEAR(ahead.state().screen_position.x, 640, 1e-2);
  EXPECT_NEAR(ahead.state().screen_position.y, 360, 1e-2);
  EXPECT_NEAR(ahead.state().depth, 10, 1e-4);
  EXPECT_FALSE(behind.state().on_screen);
  // Behind and to the right: the arrow sits on the right-hand side of the screen.
  EXPECT_GT(behind.state().edge_position.x, 640);
  // Without a camera nothing is drawn.
  cam_obj.set_active(false);
  s.app->step(1.0 / 60);
  EXPECT_FALSE(ahead.state().shown);
}

TEST(Indicator, TrackingEndsWithTheScene) {
  IndicatorScene s;
  s.service().start_tracking();
  s.service().before_scene_unload();
  EXPECT_FALSE(s.service().tracking());
}

}  // namespace
