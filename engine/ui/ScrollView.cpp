/*
 * Slides the content according to the scroll bar and sizes the bar's handle to match. The position
 * is computed from a remembered rest position, not from the last one, so repeated calls don't add
 * up.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollBar.h"

namespace eng {

void ScrollView::follow(Vec2 screen_size) {
  GameObject* moved = content.get();
  ScrollBar* bar = scroll_bar.get();
  RectLayout* layout = moved ? moved->get_component<RectLayout>() : nullptr;
  if (!layout || !bar) return;
  // Taken once, on the first call that finds both a layout and a bar. Later writes to
  // anchored_position from elsewhere are overwritten.
  if (!rest_known_) {
    rest_ = layout->anchored_position;
    rest_known_ = true;
  }
  const UiSpace window = RectLayout::space_of(game_object(), screen_size);
  // Only one axis is moved below; this puts the other back at rest.
  layout->anchored_position = rest_;
  const UiSpace inside = RectLayout::child_space(*moved, window);
  const bool vertical = is_vertical(bar->direction);
  // Measured from the start of the content: its top for a vertical bar, its left edge otherwise.
  const bool from_start = vertical ? is_reversed(bar->direction) : !is_reversed(bar->direction);
  const float along = from_start ? bar->value() : 1 - bar->value();
  const float shown = vertical ? window.size.y : window.size.x;
  const float whole = vertical ? inside.size.y : inside.size.x;
  // Content 1200 long in a window of 300 overflows by 900, so the handle is 0.25 and an along of
  // 0.5 moves it 450. Content that fits doesn't move.
  const float overflow = std::max(0.0f, whole - shown);
  bar->set_size(whole > 0 ? std::min(1.0f, shown / whole) : 1.0f);
  // y grows upwards, so content rises to show what is below and goes left to show what is to its
  // right.
  if (vertical)
    layout->anchored_position.y = rest_.y + along * overflow;
  else
    layout->anchored_position.x = rest_.x - along * overflow;
}

void ScrollView::on_enable() { follow(app().input().screen_size()); }

void ScrollView::late_update() { follow(app().input().screen_size()); }

void ScrollView::describe(ClassBuilder<ScrollView>& c) {
  c.field("content", &ScrollView::content).field("scroll_bar", &ScrollView::scroll_bar);
}

}  // namespace eng
