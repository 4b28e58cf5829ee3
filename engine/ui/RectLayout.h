// Where a widget sits inside its parent's rectangle: anchors (fractions of the parent), a pivot
// (fraction of its own size), a position of the pivot from the anchors and a size added to the
// anchors' span. An object under a canvas without a layout fills its parent.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class GameObject;

// A rectangle's own space and where it sits on screen: screen point = origin + scale * local point.
struct UiSpace {
  Vec2 origin;       // screen position of the local origin (the pivot)
  Vec2 scale{1, 1};  // pixels per local unit
  Vec2 min;          // the rectangle in local units
  Vec2 size;
  Rect screen() const;
};

class RectLayout : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position;
  Vec2 size_delta{100, 100};

  // The rectangle's own space inside the parent's; `local_scale` is the object's scale (x, y).
  UiSpace place_in(const UiSpace& parent, Vec2 local_scale) const;
  // Screen rectangle in pixels, through the parent layouts up to the canvas.
  Rect screen_rect(Vec2 screen_size) const;

  // The space of any object: its canvas's whole screen for a canvas object, its layout inside its
  // parent's space otherwise (an object without a layout fills its parent). Outside every canvas
  // the screen itself, one unit per pixel, is the root.
  static UiSpace space_of(const GameObject& obj, Vec2 screen_size);
  // The space of `obj` given the space of its parent.
  static UiSpace child_space(const GameObject& obj, const UiSpace& parent);
  static Rect rect_of(const GameObject& obj, Vec2 screen_size) { return space_of(obj, screen_size).screen(); }

  static void describe(ClassBuilder<RectLayout>& c);
};

}  // namespace eng
