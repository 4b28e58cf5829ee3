/*
 * Turns anchors, pivots and scales into screen rectangles. space_of climbs from an object to its
 * canvas, or to the bare screen, then child_space applies each level on the way back down. The
 * result depends on the whole chain of parents and is computed anew on each call.
 */
#include "engine/ui/RectLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
Vec2 mul2(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 scale_of(const GameObject& obj) { return {obj.local_scale().x, obj.local_scale().y}; }

// The anchors span part of the parent and size_delta is added to that span. With a parent 200
// wide, anchors 0 and 1 and a size_delta of -20, the width is 180; a pivot of 0.5 then puts min at
// -90.
UiSpace place(const UiSpace& parent, Vec2 anchor_min, Vec2 anchor_max, Vec2 pivot, Vec2 anchored_position,
              Vec2 size_delta, Vec2 local_scale) {
  Vec2 lo = parent.min + mul2(parent.size, anchor_min);
  Vec2 hi = parent.min + mul2(parent.size, anchor_max);
  Vec2 size = (hi - lo) + size_delta;
  Vec2 anchor_ref{lerp(lo.x, hi.x, pivot.x), lerp(lo.y, hi.y, pivot.y)};
  Vec2 pivot_at = anchor_ref + anchored_position;
  UiSpace out;
  out.origin = parent.origin + mul2(parent.scale, pivot_at);
  // The object's own scale is left out of the origin above, so scaling grows or shrinks it about
  // its pivot, which stays put.
  out.scale = mul2(parent.scale, local_scale);
  out.min = {-size.x * pivot.x, -size.y * pivot.y};
  out.size = size;
  return out;
}
}  // namespace

Rect UiSpace::screen() const {
  Vec2 a = origin + mul2(scale, min);
  Vec2 b = origin + mul2(scale, min + size);
  // A negative scale mirrors the rectangle; it still covers the same pixels.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

UiSpace RectLayout::place_in(const UiSpace& parent, Vec2 local_scale) const {
  return place(parent, anchor_min, anchor_max, pivot, anchored_position, size_delta, local_scale);
}

UiSpace RectLayout::child_space(const GameObject& obj, const UiSpace& parent) {
  if (const RectLayout* layout = obj.get_component<RectLayout>())
    return layout->place_in(parent, scale_of(obj));
  return place(parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, scale_of(obj));
}

UiSpace RectLayout::space_of(const GameObject& obj, Vec2 screen_size) {
  // A canvas ends the climb even when its object has a parent.
  if (const Canvas* canvas = obj.get_component<Canvas>()) return canvas->root_space(screen_size);
  if (!obj.parent()) {
    UiSpace screen;
    screen.size = screen_size;
    return child_space(obj, screen);
  }
  return child_space(obj, space_of(*obj.parent(), screen_size));
}

Rect RectLayout::screen_rect(Vec2 screen_size) const { return rect_of(game_object(), screen_size); }

void RectLayout::describe(ClassBuilder<RectLayout>& c) {
  c.field("anchor_min", &RectLayout::anchor_min)
      .field("anchor_max", &RectLayout::anchor_max)
      .field("pivot", &RectLayout::pivot)
      .field("anchored_position", &RectLayout::anchored_position)
      .field("size_delta", &RectLayout::size_delta);
}

}  // namespace eng
