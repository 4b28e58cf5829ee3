/*
 * Hides up to two parts of an object on request; they are deactivated and not destroyed, so a
 * repeated call does no more.
 */
#include "game/characters/detection/Destroyer.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void Destroyer::Destruct() {
  // Either part may be left unset and is then skipped.
  for (GameObject* part : {main.get(), second.get()})
    if (part) part->set_active(false);
}

void Destroyer::describe(ClassBuilder<Destroyer>& c) {
  c.field("isDestructable", &Destroyer::isDestructable)
      .field("DestroyAfter", &Destroyer::DestroyAfter)
      .field("main", &Destroyer::main)
      .field("second", &Destroyer::second)
      .op("Destruct", &Destroyer::Destruct);
}

}  // namespace game
