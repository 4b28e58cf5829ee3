#include "engine/ui/Widget.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Canvas* Widget::canvas() const { return game_object().get_component_in_parent<Canvas>(); }

Rect Widget::screen_rect() const { return RectLayout::rect_of(game_object(), app().input().screen_size()); }

void Widget::on_enable() {
  // Widgets only see the pointer through the UI system; make sure it runs once any widget exists.
  app().system<UiSystem>();
}

void Widget::describe(ClassBuilder<Widget>& c) { c.field("raycast_target", &Widget::raycast_target); }

}  // namespace eng
