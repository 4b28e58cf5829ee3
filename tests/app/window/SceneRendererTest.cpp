// Where a camera's viewport lands in the window: the whole projected rectangle and the part that
// is drawn. The briefing's split screen shifts a camera half a screen to the left.
#include <gtest/gtest.h>

#include "app/window/SceneRenderer.h"

namespace {

TEST(ViewportPlacement, OnlyThePartInsideTheWindowIsDrawn) {
  struct Case {
    eng::Rect viewport;
    eng::Rect full;
    int x, y, w, h;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {0, 0, 1280, 720}, 0, 0, 1280, 720},
      // The split screen: the right half of the picture on the left half of the window.
      {{-0.5f, 0, 1, 1}, {-640, 0, 1280, 720}, 0, 0, 640, 720},
      {{0.5f, 0.5f, 0.5f, 0.5f}, {640, 360, 640, 360}, 640, 360, 640, 360},
      {{0.75f, -0.25f, 0.5f, 0.5f}, {960, -180, 640, 360}, 960, 0, 320, 180},
      {{1.2f, 0, 1, 1}, {1536, 0, 1280, 720}, 1536, 0, 0, 720},
      {{0, 0, 0, 1}, {0, 0, 0, 720}, 0, 0, 0, 720},
  };
  for (const Case& c : cases) {
    app::ViewportPlacement p = app::place_viewport(c.viewport, 1280, 720);
    EXPECT_EQ(p.full, c.full);
    EXPECT_EQ(p.clip_x, c.x);
    EXPECT_EQ(p.clip_y, c.y);
    EXPECT_EQ(p.clip_w, c.w);
    EXPECT_EQ(p.clip_h, c.h);
    EXPECT_EQ(p.visible(), c.w > 0 && c.h > 0);
  }
}

}  // namespace

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace {

// A camera wholly painted over by a later one that clears its picture is not drawn; one that
// only clears depth (the rifle's view) or covers part of it leaves it be.
TEST(ViewportPlacement, ACameraCoveredByALaterClearingCameraIsSkipped) {
  auto reg = std::make_shared<eng::ClassRegistry>();
  eng::register_render_classes(*reg);
  eng::AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  eng::App app(o);
  auto camera = [&](eng::Rect vp, eng::ClearFlags clear) {
    eng::Camera& c = app.create_object("cam").add_component<eng::Camera>();
    c.viewport = vp;
    c.clear_flags = clear;
    return &c;
  };
  std::vector<eng::Camera*> cams = {camera({0, 0, 1, 1}, eng::ClearFlags::Skybox),
                                    camera({0, 0, 1, 1}, eng::ClearFlags::DepthOnly),
                                    camera({-0.5f, 0, 1, 1}, eng::ClearFlags::SolidColor)};
  std::vector<app::ViewportPlacement> places;
  for (auto* c : cams) places.push_back(app::place_viewport(c->viewport, 1280, 720));
  EXPECT_FALSE(app::hidden_by_later(cams, places, 0));  // half of it still shows
  cams.push_back(camera({0, 0, 1, 1}, eng::ClearFlags::SolidColor));
  places.push_back(app::place_viewport(cams.back()->viewport, 1280, 720));
  EXPECT_TRUE(app::hidden_by_later(cams, places, 0));
  EXPECT_TRUE(app::hidden_by_later(cams, places, 2));
  EXPECT_FALSE(app::hidden_by_later(cams, places, 3));
}

}  // namespace
