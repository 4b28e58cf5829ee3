/*
 * Settles a helicopter on contact: its body is frozen, and the rotors on the object and on its
 * first child are set to kIdleRotorSpeed. Each part is handled by itself, so a missing one is
 * noted for a single error line while the others still change.
 */
#include "game/characters/vehicles/HelicopterStopRotataion.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"  // the helicopter's rigid body
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/vehicles/RotateTyre.h"

namespace game {

using namespace eng;

// Every touch settles it again: the flags and speeds it sets are the same each time.
void HelicopterStopRotataion::on_collision_enter(const Collision&) {
  GameObject& me = game_object();
  std::string missing;
  if (auto* body = get_component<Rigidbody>()) {
    body->freeze_rotation = true;
    // A kinematic body is not moved by gravity or forces, so it rests where it touched down.
    body->is_kinematic = true;
  } else {
    missing += " a rigid body on itself;";
  }
  if (auto* rotor = get_component<RotateTyre>())
    rotor->speed = kIdleRotorSpeed;
  else
    missing += " a RotateTyre on itself;";
  GameObject* first = me.child(0);
  if (auto* rotor = first ? first->get_component<RotateTyre>() : nullptr)
    rotor->speed = kIdleRotorSpeed;
  else
    missing += " a RotateTyre on its first child;";
  if (!missing.empty()) {
    // Each note ends in a semicolon and the message goes on with its own, so the last one is
    // dropped.
    missing.pop_back();
    log().error("HelicopterStopRotataion on \"" + me.path() + "\": touched down without" + missing +
                "; those parts are left as they are");
  }
}

void HelicopterStopRotataion::describe(ClassBuilder<HelicopterStopRotataion>&) {}

}  // namespace game
