/*
 * Removes a character in two steps, deactivating it immediately and destroying the object once
 * kRemoveDelay has passed.
 */
#include "game/mission/shot/damage_manager_2.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void damage_manager_2::remove_character() {
  game_object().set_active(false);
  app().destroy(game_object(), kRemoveDelay);
}

void damage_manager_2::describe(ClassBuilder<damage_manager_2>& c) { c.base<DamageReceiver>(); }

}  // namespace game
