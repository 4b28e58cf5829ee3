// Target markers keep clear of the HUD: an arrow for a target out of view slides along the border
// past the objective line, the counters, the zoom slider and the fire control, and arrows toward
// targets in the same direction spread out instead of covering each other. A mark over a target in
// view hangs under it when a widget sits above the target.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/window/MarkerLayout.h"

namespace {

using app::MarkerLayout;
using eng::Rect;
using eng::Vec2;

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const Rect& r, Vec2 screen) {
  return r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.x + 0.01f && r.y + r.h <= screen.y + 0.01f;
}

// The mission HUD at 1280 x 720 (origin bottom-left): objective line, coins, ammunition counter,
// zoom slider, fire control, pause button.
const std::vector<Rect> kHud = {
    {320, 620, 640, 44},  {120, 614, 200, 36}, {1030, 658, 120, 40},
    {1160, 160, 80, 440}, {970, 50, 160, 160}, {20, 620, 80, 80},
};

MarkerLayout::Marker off(float angle) { return {false, {}, angle}; }

TEST(MarkerLayout, ArrowsKeepClearOfTheHudAndOfEachOtherAtBothSizes) {
  struct Case {
    const char* what;
    Vec2 screen;
    float scale;
    std::vector<MarkerLayout::Marker> markers;
  };
  const std::vector<Rect> hud_800 = [] {
    std::vector<Rect> r;
    for (const Rect& h : kHud) r.push_back({h.x * 0.625f, h.y * 0.625f + 75, h.w * 0.625f, h.h * 0.625f});
    return r;
  }();
  const Case cases[] = {
      {"one target straight up, under the objective line", {1280, 720}, 1, {off(90)}},
      {"one target up and right, at the ammunition counter", {1280, 720}, 1, {off(30)}},
      {"one target to the right, on the zoom slider", {1280, 720}, 1, {off(0)}},
      {"one target down and right, at the fire control", {1280, 720}, 1, {off(-20)}},
      {"six targets behind, all toward the bottom",
       {1280, 720},
       1,
       {off(-90), off(-91), off(-89), off(-90.5f), off(-92), off(-88)}},
      {"six targets toward the top left at 800 x 600",
       {800, 600},
       0.625f,
       {off(150), off(151), off(149), off(150), off(152), off(148)}},
  };
  for (const Case& c : cases) {
    const std::vector<Rect>& hud = c.screen.x == 800 ? hud_800 : kHud;
    MarkerLayout layout(c.screen, c.scale, hud);
    std::vector<MarkerLayout::Placed> placed = layout.place(c.markers);
    ASSERT_EQ(placed.size(), c.markers.size()) << c.what;
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_TRUE(inside(placed[i].box, c.screen)) << c.what << ": arrow " << i << " leaves the screen";
      for (const Rect& h : hud)
        EXPECT_FALSE(overlap(placed[i].box, h)) << c.what << ": arrow " << i << " on the HUD";
      for (size_t j = 0; j < i; ++j)
        EXPECT_GE((placed[i].position - placed[j].position).length(),
                  MarkerLayout::kArrowSpacing * c.scale - 0.01f)
            << c.what << ": arrows " << j << " and " << i << " pile up";
      EXPECT_FLOAT_EQ(placed[i].angle, c.markers[i].angle)
          << c.what << ": the arrow still points at its target";
    }
  }
}

TEST(MarkerLayout, AnArrowWithNothingInItsWayStaysOnTheRayTowardItsTarget) {
  MarkerLayout layout({1280, 720}, 1, {});
  struct Case {
    float angle;
    Vec2 want;
  };
  const float in = MarkerLayout::kArrowBox * 0.5f + 2;
  const Case cases[] = {
      {0, {1280 - in, 360}},
      {180, {in, 360}},
      {90, {640, 720 - in}},
      {-90, {640, in}},
      {45, {640 + 360 - in, 720 - in}},
  };
  for (const Case& c : cases) {
    Vec2 got = layout.place({off(c.angle)})[0].position;
    EXPECT_NEAR(got.x, c.want.x, 2.5f) << "angle " << c.angle;
    EXPECT_NEAR(got.y, c.want.y, 2.5f) << "angle " << c.angle;
  }
}

TEST(MarkerLayout, AMarkInViewHangsUnderItsTargetWhenAWidgetIsAbove) {
  struct Case {
    const char* what;
    Vec2 target;
    bool below;
  };
  const Case cases[] = {
      {"a target in the open", {640, 300}, false},
      {"a target just under the objective line", {640, 590}, true},
      {"a target just under the coins", {200, 580}, true},
  };
  MarkerLayout layout({1280, 720}, 1, kHud);
  for (const Case& c : cases) {
    MarkerLayout::Placed p = layout.place({{true, c.target, 0}})[0];
    EXPECT_EQ(p.below, c.below) << c.what;
    EXPECT_FLOAT_EQ(p.position.x, c.target.x) << c.what << ": the mark stays on its target";
    EXPECT_FLOAT_EQ(p.position.y, c.target.y) << c.what;
    for (const Rect& h : kHud) EXPECT_FALSE(overlap(p.box, h)) << c.what;
  }
}

}  // namespace
