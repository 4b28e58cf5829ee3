/*
 * Changes the tag the inherited ray looks for and destroys the whole game object, not just this
 * component, once the guard has been alerted.
 */
#include "game/characters/setpieces/DetectAndAlert1.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

std::string_view DetectAndAlert1::sight_tag() const { return tags::Terrorist; }

void DetectAndAlert1::after_sighting() { app().destroy(game_object()); }

void DetectAndAlert1::describe(ClassBuilder<DetectAndAlert1>& c) { c.base<DetectAndAlert>(); }

}  // namespace game
