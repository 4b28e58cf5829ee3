// The base of every on-screen widget: it can catch the pointer (raycast target) and, when it is an
// interactive control, receives the press, drag and release of the finger or mouse that hit it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Canvas;

// One pointer (a finger, the mouse, or a scripted press) as a widget sees it.
struct PointerEvent {
  int pointer_id = 0;
  Vec2 position;    // screen pixels, origin bottom-left
  Vec2 delta;       // movement since the last event of this pointer
  Rect rect;        // the receiving widget's screen rectangle
  float scale = 1;  // pixels per reference unit of the widget's canvas
};

class Widget : public Component {
 public:
  // Catches the pointer inside its rectangle (and so hides what is under it).
  bool raycast_target = true;

  // Controls answer true; plain graphics (image, text) pass the pointer to the control above them.
  virtual bool handles_pointer() const { return false; }
  virtual void on_pointer_down(const PointerEvent&) {}
  virtual void on_drag(const PointerEvent&) {}
  // `over`: released over this same widget (a press and release there is a click).
  virtual void on_pointer_up(const PointerEvent&, bool over) { (void)over; }
  // The press ended without a release: the widget was hidden, disabled or its canvas switched off.
  virtual void on_pointer_cancel(int pointer_id) { (void)pointer_id; }

  // The canvas this widget is drawn on (the nearest one up the hierarchy), or null.
  Canvas* canvas() const;
  // Screen rectangle in pixels for the screen size the input model reports.
  Rect screen_rect() const;

  void on_enable() override;

  static void describe(ClassBuilder<Widget>& c);
};

}  // namespace eng
