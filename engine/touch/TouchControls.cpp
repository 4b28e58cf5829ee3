/*
 * Looks up the touch canvas and the controls below it anew on each call and keeps no pointers to
 * them.
 */
#include "engine/touch/TouchControls.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/LookPad.h"
#include "engine/touch/TouchButton.h"
#include "engine/ui/Canvas.h"

namespace eng {

TouchControls* TouchControls::find(App& app) { return app.find_object_of_type<TouchControls>(true); }

Canvas* TouchControls::canvas() const { return game_object().get_component<Canvas>(); }

LookPad* TouchControls::look_pad() const { return game_object().get_component_in_children<LookPad>(true); }

// Matches the input button's name, not the object's; the first match wins, so a TouchButton left
// at its default name also answers to "Fire1".
TouchButton* TouchControls::button(std::string_view button_name) const {
  for (TouchButton* b : game_object().get_components_in_children<TouchButton>(true))
    if (b->button_name == button_name) return b;
  return nullptr;
}

}  // namespace eng
