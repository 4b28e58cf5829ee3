// Delivers the pointer to the widgets. Each frame, right after input is latched, every finger and
// the mouse are hit-tested against the widgets of the live canvases (higher sorting order first;
// within a canvas, later siblings and children over earlier ones). The control that a press hits
// keeps that pointer until it is released, so several fingers work at once: one drags the look pad
// while another holds fire.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/ui/Widget.h"

namespace eng {

class App;

class Canvas;

class UiSystem : public System {
 public:
  static constexpr int kMousePointer = -1;
  // Presses made from code use ids from here down; touches use their own ids (0 and up).
  static constexpr int kScriptPointer = -2;

  explicit UiSystem(App& app) : app_(app) {}
  int order() const override { return -100; }
  void on_input() override;
  void before_scene_unload() override;

  struct Item {
    Widget* widget = nullptr;
    Rect rect;  // screen pixels
    Canvas* canvas = nullptr;
    float scale = 1;  // the canvas's pixels per reference unit
    // Inside a scroll view only the part within `clip` shows and catches the pointer.
    bool clipped = false;
    Rect clip;
  };
  // Every shown widget, back to front (the order to draw them in).
  std::vector<Item> draw_list() const { return draw_list(screen_size()); }
  std::vector<Item> draw_list(Vec2 screen_size) const;
  // The topmost raycast target under the point, or null.
  Widget* hit_test(Vec2 screen_point) const;
  // The control a press at the point goes to: the hit widget, or the nearest control above it.
  Widget* handler_at(Vec2 screen_point) const;
  // The control holding this pointer, or null.
  Widget* captured_by(int pointer_id) const;
  // Shown, enabled, and on a live canvas.
  bool receives_input(const Widget& w) const;

  // Pointer events from code, delivered at once (the frame's own input arrives in on_input).
  void pointer_down(int pointer_id, Vec2 position);
  void pointer_move(int pointer_id, Vec2 position);
  void pointer_up(int pointer_id, Vec2 position);
  void pointer_cancel(int pointer_id);
  // Runs `fn` at the start of the next frame's input pass (a release that must come a frame late).
  void at_next_input(std::function<void()> fn) { next_input_.push_back(std::move(fn)); }

  void enrol(Canvas& canvas);
  void leave(Canvas& canvas);

 private:
  enum class Source { Script, Mouse, Touch };
  struct PointerState {
    Ref<Widget> handler;
    Vec2 position;
    Source source = Source::Script;
  };
  Vec2 screen_size() const;
  Widget* handler_for(Widget* hit) const;
  PointerEvent event_for(Widget& w, int pointer_id, Vec2 position, Vec2 delta) const;
  void press(int pointer_id, Vec2 position, Source source);
  void drop_ineligible();
  void read_mouse();
  void read_touches();

  App& app_;
  std::vector<Ref<Canvas>> canvases_;
  std::map<int, PointerState> pointers_;
  std::vector<std::function<void()>> next_input_;
};

}  // namespace eng
