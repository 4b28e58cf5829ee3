/*
 * Turns the latched mouse and touch state into widget callbacks, and flattens the live canvases
 * into one back-to-front list that also serves hit testing. A press looks up its control once and
 * stores it in pointers_; later moves and the release go to that stored control. on_input fixes
 * the order: deferred functions, then controls that can no longer receive input, then mouse, then
 * touches. The pointer map is updated before a widget callback runs, so a callback that calls back
 * into this system finds it settled.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {
// A rectangle without area never hits, whatever contains makes of a point on its edge.
bool hits(const Rect& r, Vec2 p) { return r.w > 0 && r.h > 0 && r.contains(p); }
bool overlaps(const Rect& a, const Rect& b) {
  // Strict comparisons: rectangles that only share an edge do not overlap, such as x 0..10 beside
  // x 10..20.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
Rect intersection(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Disjoint inputs give zero size, not a negative one: x 0..10 and 20..30 give x0 = 20, x1 = 10
  // and width 0, which hits rejects.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

Vec2 UiSystem::screen_size() const { return app_.input().screen_size(); }

void UiSystem::enrol(Canvas& canvas) {
  Ref<Canvas> ref(&canvas);
  // A canvas enrolled twice keeps its first place, and that place decides ties in draw_list.
  if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

void UiSystem::leave(Canvas& canvas) {
  Ref<Canvas> ref(&canvas);
  // Handles whose canvas is already gone are swept out in the same pass.
  std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return r == ref || !r; });
}

std::vector<UiSystem::Item> UiSystem::draw_list(Vec2 screen) const {
  std::vector<Canvas*> live;
  for (const Ref<Canvas>& r : canvases_)
    if (Canvas* c = r.get(); c && c->live()) live.push_back(c);
  // Equal sorting orders keep enrolment order: the canvas switched on last is drawn on top.
  std::stable_sort(live.begin(), live.end(),
                   [](Canvas* a, Canvas* b) { return a->sorting_order < b->sorting_order; });

  std::vector<Item> items;
  for (Canvas* canvas : live) {
    float scale = canvas->scale_factor(screen);
    // Passed by value down the recursion, so a scroll view narrows the clip for its own subtree
    // and not for its siblings.
    struct Clip {
      bool on = false;
      Rect rect;
    };
    std::function<void(const GameObject&, const UiSpace&, Clip)> visit =
        [&](const GameObject& obj, const UiSpace& space, Clip clip) {
          Rect rect = space.screen();
          // Wholly outside its scroll view: not drawn, not pressed (its children may still show).
          if (!clip.on || overlaps(rect, clip.rect))
            for (Component* c : obj.components())
              if (auto* w = dynamic_cast<Widget*>(c); w && w->enabled() && !w->removing())
                items.push_back({w, rect, canvas, scale, clip.on, clip.rect});
          // The clip changes only after this object's own widgets are listed, so a scroll view's
          // own graphics are cut by outer views alone. Nested views intersect: x 0..100 holding x
          // 50..150 leaves 50..100.
          if (const ScrollView* view = obj.get_component<ScrollView>(); view && view->enabled())
            clip = {true, clip.on ? intersection(clip.rect, rect) : rect};
          for (GameObject* child : obj.children()) {
            if (!child->active_in_hierarchy() || child->removing()) continue;
            // A canvas inside a canvas is drawn in its own sorting order (or not at all when off).
            if (child->get_component<Canvas>()) continue;
            visit(*child, RectLayout::child_space(*child, space), clip);
          }
        };
    visit(canvas->game_object(), canvas->root_space(screen), {});
  }
  return items;
}

Widget* UiSystem::hit_test(Vec2 p) const {
  std::vector<Item> items = draw_list();
  // Walks from the front; the first match wins. Widgets that are not raycast targets are stepped
  // over, so whatever lies behind them can still be hit.
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->widget->raycast_target && hits(it->rect, p) && (!it->clipped || hits(it->clip, p)))
      return it->widget;
  return nullptr;
}

Widget* UiSystem::handler_for(Widget* hit) const {
  if (!hit) return nullptr;
  // The press goes to the first control met from the hit object up to its canvas.
  for (const GameObject* o = &hit->game_object(); o; o = o->parent()) {
    // The hit widget goes before other controls on its object. It needs no enabled check here,
    // because draw_list lists only enabled widgets.
    if (hit->handles_pointer() && o == &hit->game_object()) return hit;
    for (Widget* w : o->get_components<Widget>())
      if (w->handles_pointer() && w->is_active_and_enabled()) return w;
    // Comes after the widget loop, so a control on the canvas object itself is still considered.
    if (o->get_component<Canvas>()) break;
  }
  return nullptr;
}

Widget* UiSystem::handler_at(Vec2 p) const { return handler_for(hit_test(p)); }

Widget* UiSystem::captured_by(int pointer_id) const {
  auto it = pointers_.find(pointer_id);
  // Null stands for two cases: an unknown pointer, and a press that landed on no control.
  return it == pointers_.end() ? nullptr : it->second.handler.get();
}

bool UiSystem::receives_input(const Widget& w) const {
  if (!w.is_active_and_enabled() || w.removing()) return false;
  const Canvas* canvas = w.canvas();
  return canvas && canvas->live();
}

PointerEvent UiSystem::event_for(Widget& w, int pointer_id, Vec2 position, Vec2 delta) const {
  PointerEvent e;
  e.pointer_id = pointer_id;
  e.position = position;
  e.delta = delta;
  // Worked out afresh for each event, so a control that moves or resizes during a drag gets its
  // current rectangle.
  e.rect = RectLayout::rect_of(w.game_object(), screen_size());
  const Canvas* canvas = w.canvas();
  e.scale = canvas ? canvas->scale_factor(screen_size()) : 1.0f;
  return e;
}

void UiSystem::press(int id, Vec2 position, Source source) {
  // An id that is still down is cancelled first, so the earlier control gets its ending before a
  // new press starts.
  if (pointers_.count(id)) pointer_cancel(id);
  Widget* h = handler_at(position);
  // Stored even when no control was hit. The pointer then counts as known, and sliding onto a
  // control later does not press it.
  pointers_[id] = PointerState{Ref<Widget>(h), position, source};
  if (h) {
    PointerEvent e = event_for(*h, id, position, {});
    app_.guarded(*h, "on_pointer_down", [&] { h->on_pointer_down(e); });
  }
}

void UiSystem::pointer_down(int id, Vec2 position) { press(id, position, Source::Script); }

void UiSystem::pointer_move(int id, Vec2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Measured from the stored position: a press at (100, 50) moved to (104, 50) drags by (4, 0),
  // and reporting (104, 50) again sends nothing.
  Vec2 delta = position - it->second.position;
  it->second.position = position;
  if (delta == Vec2{}) return;
  Widget* h = it->second.handler.get();
  if (!h) return;
  if (!receives_input(*h)) {
    // Reset before the callback so the control is told once; the entry stays, now held by nobody.
    it->second.handler.reset();
    app_.guarded(*h, "on_pointer_cancel", [&] { h->on_pointer_cancel(id); });
    return;
  }
  PointerEvent e = event_for(*h, id, position, delta);
  app_.guarded(*h, "on_drag", [&] { h->on_drag(e); });
}

void UiSystem::pointer_up(int id, Vec2 position) {
  // Delivers the last stretch of movement as a drag before the release. The entry is looked up
  // afterwards because that callback may have removed it.
  pointer_move(id, position);
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Widget* h = it->second.handler.get();
  pointers_.erase(it);
  if (!h) return;
  if (!receives_input(*h)) {
    app_.guarded(*h, "on_pointer_cancel", [&] { h->on_pointer_cancel(id); });
    return;
  }
  // Compares controls, not raw hits, so a release over a label inside a button still counts as
  // over the button.
  bool over = handler_at(position) == h;
  PointerEvent e = event_for(*h, id, position, {});
  app_.guarded(*h, "on_pointer_up", [&] { h->on_pointer_up(e, over); });
}

void UiSystem::pointer_cancel(int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Widget* h = it->second.handler.get();
  pointers_.erase(it);
  if (h) app_.guarded(*h, "on_pointer_cancel", [&] { h->on_pointer_cancel(id); });
}

void UiSystem::drop_ineligible() {
  // A control hidden, disabled or taken off a live canvas lets go; the finger stays with nobody.
  std::vector<std::pair<int, Widget*>> lost;
  // Losses are collected first and reported after the loop, since a callback may add or erase
  // pointers and upset the iteration.
  for (auto& [id, st] : pointers_) {
    Widget* h = st.handler.get();
    // was_set tells a control that has vanished from a press that never had one. A vanished
    // control is let go without a callback.
    if (st.handler.was_set() && (!h || !receives_input(*h))) {
      st.handler.reset();
      if (h) lost.emplace_back(id, h);
    }
  }
  for (auto& [id, h] : lost)
    app_.guarded(*h, "on_pointer_cancel", [&, id = id, h = h] { h->on_pointer_cancel(id); });
}

void UiSystem::read_mouse() {
  const Input& in = app_.input();
  Vec2 pos = in.pointer_position();
  // Taken before the press below. A held button without an entry, as after before_scene_unload, is
  // ignored until the next press.
  bool known = pointers_.count(kMousePointer) > 0;
  if (in.pointer_down(0)) {
    press(kMousePointer, pos, Source::Mouse);
  } else if (known && in.pointer(0)) {
    pointer_move(kMousePointer, pos);
  }
  // Tested separately from the press, so a click that starts and ends within one frame gets both
  // events.
  if (in.pointer_up(0)) {
    pointer_up(kMousePointer, pos);
  } else if (known && !in.pointer(0)) {
    pointer_cancel(kMousePointer);
  }
}

void UiSystem::read_touches() {
  const std::vector<Touch> touches = app_.input().touches();
  for (const Touch& t : touches) {
    bool known = pointers_.count(t.id) > 0;
    switch (t.phase) {
      case TouchPhase::Began:
        // A finger that went down and moved within one frame is pressed where it went down.
        press(t.id, t.position - t.delta, Source::Touch);
        // At (120, 80) with delta (20, 0) the press lands at (100, 80) and this drags by (20, 0).
        // With no delta it does nothing.
        pointer_move(t.id, t.position);
        break;
      case TouchPhase::Moved:
        pointer_move(t.id, t.position);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
        // A tap that began and ended between two frames is only seen ending.
        if (!known) press(t.id, t.position - t.delta, Source::Touch);
        pointer_up(t.id, t.position);
        break;
      case TouchPhase::Canceled:
        pointer_move(t.id, t.position);
        pointer_cancel(t.id);
        break;
    }
  }
  // A finger the input model no longer reports is gone.
  std::vector<int> gone;
  // Only touch pointers are compared, so the mouse and scripted presses survive. Ids are gathered
  // first because pointer_cancel erases from this map.
  for (const auto& [id, st] : pointers_)
    if (st.source == Source::Touch &&
        std::none_of(touches.begin(), touches.end(), [id = id](const Touch& t) { return t.id == id; }))
      gone.push_back(id);
  for (int id : gone) pointer_cancel(id);
}

void UiSystem::on_input() {
  std::vector<std::function<void()>> due;
  // Swapped out before running, so a function queued by one of these waits for the next frame.
  due.swap(next_input_);
  for (auto& fn : due) fn();
  drop_ineligible();
  read_mouse();
  read_touches();
}

void UiSystem::before_scene_unload() {
  std::vector<int> ids;
  // Copied because each cancel erases its entry from the map.
  for (const auto& [id, st] : pointers_) ids.push_back(id);
  for (int id : ids) pointer_cancel(id);
}

}  // namespace eng
