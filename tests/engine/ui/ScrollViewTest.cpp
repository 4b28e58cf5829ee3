// A scroll view shows a window onto taller or wider content: the bar's value moves the content,
// and what lies outside the window is neither drawn nor pressed.
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"

using namespace uitest;

namespace {

// A 400x200 window at (100, 100) onto a column of five 400x100 rows (500 tall), laid out from the
// window's top; row 0 is the top row.
struct Column : UiScene {
  GameObject& root = canvas("Canvas");
  GameObject& window = box(root, "Window", {100, 100, 400, 200});
  GameObject& content = app->create_object("Content", &window);
  ScrollBar& bar = widget<ScrollBar>(root, "Bar", {520, 100, 20, 200});
  ScrollView& view = window.add_component<ScrollView>();
  std::vector<Button*> rows;
  Column(SliderDirection direction = SliderDirection::TopToBottom) {
    auto& layout = content.add_component<RectLayout>();
    layout.anchor_min = layout.anchor_max = layout.pivot = {0, 1};
    layout.size_delta = {400, 500};
    for (int i = 0; i < 5; ++i)
      rows.push_back(&widget<Button>(content, "Row " + std::to_string(i), {0, 400.0f - 100 * i, 400, 100}));
    bar.direction = direction;
    view.content = &content;
    view.scroll_bar = &bar;
    step();
  }
  bool drawn(const Button* b) {
    auto items = ui().draw_list();
    return std::any_of(items.begin(), items.end(), [&](const UiSystem::Item& i) { return i.widget == b; });
  }
  // The screen y of the window's middle row line for row i.
  float row_middle(int i) {
    return RectLayout::rect_of(rows[static_cast<size_t>(i)]->game_object(), {1280, 720}).y + 50;
  }
};

TEST(ScrollView, ValueZeroShowsTheStartAndOneTheEnd) {
  Column s;
  // The window shows 200 of 500: the handle is two fifths of the bar.
  EXPECT_FLOAT_EQ(s.bar.size(), 0.4f);
  EXPECT_EQ(s.ui().hit_test({300, 250}), s.rows[0]);
  EXPECT_EQ(s.ui().hit_test({300, 150}), s.rows[1]);
  EXPECT_TRUE(s.drawn(s.rows[1]));
  EXPECT_FALSE(s.drawn(s.rows[2]));
  s.bar.set_value(1);
  s.step();
  EXPECT_EQ(s.ui().hit_test({300, 250}), s.rows[3]);
  EXPECT_EQ(s.ui().hit_test({300, 150}), s.rows[4]);
  EXPECT_FALSE(s.drawn(s.rows[0]));
  // Half way, 150 of the 300 that overflow: rows 1 and 2 show, with halves of rows 1 and 3.
  s.bar.set_value(0.5f);
  s.step();
  EXPECT_FLOAT_EQ(s.row_middle(2), 200);
  EXPECT_TRUE(s.drawn(s.rows[1]));
  EXPECT_TRUE(s.drawn(s.rows[3]));
  EXPECT_FALSE(s.drawn(s.rows[4]));
}

TEST(ScrollView, APressOutsideTheWindowMissesContentThatIsCutOff) {
  Column s;
  // Row 2 lies under the window, at y 0..100 on screen: drawn nowhere, pressed nowhere.
  EXPECT_EQ(s.ui().hit_test({300, 50}), nullptr);
  s.bar.set_value(0.5f);
  s.step();
  // Row 3 is half in the window (y 100..150 shows); its lower half is cut off.
  EXPECT_EQ(s.ui().hit_test({300, 120}), s.rows[3]);
  EXPECT_EQ(s.ui().hit_test({300, 80}), nullptr);
  auto items = s.ui().draw_list();
  auto row3 = std::find_if(items.begin(), items.end(),
                           [&](const UiSystem::Item& i) { return i.widget == s.rows[3]; });
  ASSERT_NE(row3, items.end());
  EXPECT_TRUE(row3->clipped);
  EXPECT_EQ(row3->clip, (Rect{100, 100, 400, 200}));
}

TEST(ScrollView, ABarRunningBottomToTopShowsTheStartAtOne) {
  Column s(SliderDirection::BottomToTop);
  EXPECT_EQ(s.ui().hit_test({300, 250}), s.rows[3]);
  s.bar.set_value(1);
  s.step();
  EXPECT_EQ(s.ui().hit_test({300, 250}), s.rows[0]);
}

TEST(ScrollView, DraggingTheBarScrolls) {
  Column s;
  // A finger on the bar's lower end drags the handle there: the end of the column shows.
  s.touch(0, TouchPhase::Began, {530, 110});
  s.step();
  s.touch(0, TouchPhase::Ended, {530, 105});
  s.step();
  EXPECT_FLOAT_EQ(s.bar.value(), 1);
  EXPECT_EQ(s.ui().hit_test({300, 150}), s.rows[4]);
}

}  // namespace
