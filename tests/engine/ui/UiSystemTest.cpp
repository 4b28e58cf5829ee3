// Which widget a press reaches when widgets overlap: canvases by sorting order, then later
// siblings and children over earlier ones; switched-off canvases, hidden widgets and graphics that
// are not raycast targets let the press through.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace uitest;

namespace {

struct Overlap : UiScene {
  // Two full-screen canvases, each with a button over the same spot; the panel canvas is made
  // first but sorts above the touch controls.
  GameObject& panels = canvas("CanvasOfPanel", 101);
  GameObject& touch = canvas("CFCanvas", 0);
  Button& panel_button = widget<Button>(panels, "Next", {500, 300, 200, 100});
  Button& touch_button = widget<Button>(touch, "Fire", {500, 300, 200, 100});
  int panel_clicks = 0, touch_clicks = 0;
  Overlap() {
    panel_button.on_click.push_back([this] { ++panel_clicks; });
    touch_button.on_click.push_back([this] { ++touch_clicks; });
    step();
  }
};

TEST(UiSystem, HigherSortingOrderIsOnTop) {
  Overlap s;
  EXPECT_EQ(s.ui().hit_test({600, 350}), &s.panel_button);
  s.tap({600, 350});
  EXPECT_EQ(s.panel_clicks, 1);
  EXPECT_EQ(s.touch_clicks, 0);
  // The panel canvas back at 0 sorts with the other; the canvas switched on last is on top.
  s.panels.get_component<Canvas>()->sorting_order = 0;
  EXPECT_EQ(s.ui().hit_test({600, 350}), &s.touch_button);
  s.panels.get_component<Canvas>()->sorting_order = -1;
  s.tap({600, 350});
  EXPECT_EQ(s.touch_clicks, 1);
}

TEST(UiSystem, SwitchedOffCanvasOrHiddenWidgetLetsThePressThrough) {
  Overlap s;
  s.panels.get_component<Canvas>()->set_enabled(false);
  s.tap({600, 350});
  EXPECT_EQ(s.touch_clicks, 1);
  s.panels.get_component<Canvas>()->set_enabled(true);
  s.panel_button.game_object().set_active(false);
  s.tap({600, 350});
  EXPECT_EQ(s.touch_clicks, 2);
  s.panel_button.game_object().set_active(true);
  s.panel_button.set_enabled(false);
  s.tap({600, 350});
  EXPECT_EQ(s.touch_clicks, 3);
  EXPECT_EQ(s.panel_clicks, 0);
  // Outside every widget nothing is hit.
  EXPECT_EQ(s.ui().hit_test({10, 10}), nullptr);
}

TEST(UiSystem, LaterSiblingsAndChildrenAreOnTop) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  auto& first = s.widget<Button>(c, "First", {0, 0, 300, 300});
  auto& second = s.widget<Button>(c, "Second", {100, 100, 300, 300});
  auto& child = s.widget<Button>(first.game_object(), "Child", {0, 0, 50, 50});
  s.step();
  EXPECT_EQ(s.ui().hit_test({150, 150}), &second);
  EXPECT_EQ(s.ui().hit_test({75, 75}), &first);
  EXPECT_EQ(s.ui().hit_test({20, 20}), &child);
  second.game_object().set_sibling_index(0);
  EXPECT_EQ(s.ui().hit_test({150, 150}), &first);
  // Drawn back to front in the same order.
  std::vector<Widget*> order;
  for (const auto& item : s.ui().draw_list()) order.push_back(item.widget);
  EXPECT_EQ(order, (std::vector<Widget*>{&second, &first, &child}));
}

TEST(UiSystem, GraphicsBlockUnlessTheyAreNotRaycastTargets) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  auto& button = s.widget<Button>(c, "Button", {0, 0, 200, 200});
  auto& cover = s.widget<Image>(c, "Cover", {0, 0, 200, 200});
  int clicks = 0;
  button.on_click.push_back([&] { ++clicks; });
  s.step();
  s.tap({100, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(s.ui().hit_test({100, 100}), &cover);
  EXPECT_EQ(s.ui().handler_at({100, 100}), nullptr);
  cover.raycast_target = false;
  s.tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST(UiSystem, CanvasInsideACanvasSortsOnItsOwn) {
  UiScene s;
  GameObject& outer = s.canvas("Outer", 5);
  auto& outer_button = s.widget<Button>(outer, "Button", {0, 0, 200, 200});
  GameObject& inner = s.box(outer, "Inner", {0, 0, 10, 10});
  inner.add_component<Canvas>().sorting_order = 1;  // below the outer canvas, whatever its place
  auto& inner_button = s.widget<Button>(inner, "Button", {0, 0, 200, 200});
  s.step();
  EXPECT_EQ(s.ui().hit_test({100, 100}), &outer_button);
  inner.get_component<Canvas>()->sorting_order = 9;
  EXPECT_EQ(s.ui().hit_test({100, 100}), &inner_button);
  // Switching the outer canvas off takes the inner one with it.
  outer.get_component<Canvas>()->set_enabled(false);
  EXPECT_EQ(s.ui().hit_test({100, 100}), nullptr);
}

TEST(UiSystem, ControlHiddenMidPressLetsGo) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  auto& button = s.widget<Button>(c, "Button", {0, 0, 200, 200});
  int clicks = 0;
  button.on_click.push_back([&] { ++clicks; });
  s.step();
  s.touch(0, TouchPhase::Began, {100, 100});
  s.step();
  EXPECT_EQ(s.ui().captured_by(0), &button);
  button.game_object().set_active(false);
  s.step();
  EXPECT_EQ(s.ui().captured_by(0), nullptr);
  button.game_object().set_active(true);
  s.touch(0, TouchPhase::Ended, {100, 100});
  s.step();
  EXPECT_EQ(clicks, 0);
}

TEST(UiSystem, PressesFromCode) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  auto& button = s.widget<Button>(c, "Button", {0, 0, 200, 200});
  int clicks = 0;
  button.on_click.push_back([&] { ++clicks; });
  s.step();
  s.ui().pointer_down(UiSystem::kScriptPointer, {50, 50});
  EXPECT_TRUE(button.pressed());
  s.ui().pointer_up(UiSystem::kScriptPointer, {60, 60});
  EXPECT_EQ(clicks, 1);
  s.ui().pointer_down(UiSystem::kScriptPointer, {50, 50});
  s.ui().pointer_cancel(UiSystem::kScriptPointer);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.pressed());
}

}  // namespace
