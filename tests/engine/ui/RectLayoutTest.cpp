// Layouts authored for 1280x720 land where they should on other screens: corners stay in their
// corners, stretched bars stretch, children follow their parents (and their parents' scale).
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

using namespace uitest;

namespace {

void expect_rect(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.w, want.w, 1e-3);
  EXPECT_NEAR(got.h, want.h, 1e-3);
}

RectLayout& layout(GameObject& g, Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 pos, Vec2 size) {
  auto& l = g.add_component<RectLayout>();
  l.anchor_min = amin;
  l.anchor_max = amax;
  l.pivot = pivot;
  l.anchored_position = pos;
  l.size_delta = size;
  return l;
}

struct Screen {
  Vec2 size;
  float scale;  // expected pixels per reference unit
};

TEST(UiRectLayout, PlacesWidgetsOnTwoScreens) {
  UiScene s;
  GameObject& canvas = s.canvas("Canvas");
  GameObject& corner = s.app->create_object("Fire", &canvas);
  layout(corner, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 50});
  GameObject& bar = s.app->create_object("TopBar", &canvas);
  layout(bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 60});
  GameObject& panel = s.app->create_object("Panel", &canvas);
  layout(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  GameObject& left = s.app->create_object("Left", &panel);
  layout(left, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  GameObject& filler = s.app->create_object("Filler", &left);  // no layout: fills its parent

  // 2400x1080 is wider than 16:9: the scale follows the height and the layout gains width.
  for (Screen screen : {Screen{{1280, 720}, 1}, Screen{{2400, 1080}, 1.5f}}) {
    SCOPED_TRACE(screen.size.x);
    float k = screen.scale;
    float w = screen.size.x / k;  // canvas width in reference units
    EXPECT_FLOAT_EQ(canvas.get_component<Canvas>()->scale_factor(screen.size), k);
    expect_rect(corner.get_component<RectLayout>()->screen_rect(screen.size),
                {(w - 120) * k, 20 * k, 100 * k, 50 * k});
    expect_rect(RectLayout::rect_of(bar, screen.size), {20 * k, 650 * k, (w - 40) * k, 60 * k});
    Rect p{(w / 2 - 200) * k, 260 * k, 400 * k, 200 * k};
    expect_rect(RectLayout::rect_of(panel, screen.size), p);
    expect_rect(RectLayout::rect_of(left, screen.size), {p.x, p.y, p.w / 2, p.h});
    expect_rect(RectLayout::rect_of(filler, screen.size), {p.x, p.y, p.w / 2, p.h});
  }
}

TEST(UiRectLayout, ParentScaleScalesChildrenAboutThePivot) {
  UiScene s;
  GameObject& canvas = s.canvas("Canvas");
  GameObject& panel = s.app->create_object("Panel", &canvas);
  layout(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  panel.set_local_scale({2, 2, 1});
  GameObject& left = s.app->create_object("Left", &panel);
  layout(left, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  expect_rect(RectLayout::rect_of(panel, {1280, 720}), {240, 160, 800, 400});
  expect_rect(RectLayout::rect_of(left, {1280, 720}), {240, 160, 400, 400});
  // A mirrored scale still covers the same pixels.
  panel.set_local_scale({-1, 1, 1});
  expect_rect(RectLayout::rect_of(panel, {1280, 720}), {440, 260, 400, 200});
}

TEST(UiRectLayout, CanvasWithoutReferenceResolutionCountsPixels) {
  UiScene s;
  GameObject& canvas = s.canvas("Canvas");
  canvas.get_component<Canvas>()->reference_resolution = {0, 0};
  GameObject& corner = s.app->create_object("Corner", &canvas);
  layout(corner, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
  expect_rect(RectLayout::rect_of(corner, {2560, 1440}), {2460, 1340, 100, 100});
}

}  // namespace
