/*
 * Turns its object by a fixed step each frame about the one axis named in its settings. The name
 * is checked once at creation, where a bad one is only logged; update then matches none of its
 * branches and leaves the object as it is.
 */
#include "game/characters/vehicles/RotateTyre.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

namespace {

bool is_axis(const std::string& a) { return a == "x" || a == "y" || a == "z"; }

}  // namespace

void RotateTyre::on_create() {
  if (!is_axis(axis))
    log().warning("RotateTyre on \"" + game_object().path() + "\": axis \"" + axis +
                  "\" is not \"x\", \"y\" or \"z\"; it does not spin");
}

void RotateTyre::update() {
  if (axis == "x")
    game_object().rotate({speed, 0, 0});
  else if (axis == "y")
    game_object().rotate({0, speed, 0});
  else if (axis == "z")
    game_object().rotate({0, 0, speed});
}

void RotateTyre::describe(ClassBuilder<RotateTyre>& c) {
  c.field("axis", &RotateTyre::axis).field("speed", &RotateTyre::speed);
}

}  // namespace game
