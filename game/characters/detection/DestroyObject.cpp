/*
 * Schedules one delayed call that destroys the component's whole object, not just the component;
 * the scheduled name has to match the op registered in describe.
 */
#include "game/characters/detection/DestroyObject.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void DestroyObject::start() { invoke("Des", Time); }

void DestroyObject::Des() { app().destroy(game_object()); }

void DestroyObject::describe(ClassBuilder<DestroyObject>& c) {
  c.field("Time", &DestroyObject::Time).op("Des", &DestroyObject::Des);
}

}  // namespace game
