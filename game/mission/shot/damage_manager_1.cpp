/*
 * Deactivates the character first and destroys it a second later, so it is already gone from view
 * during the delay.
 */
#include "game/mission/shot/damage_manager_1.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void damage_manager_1::remove_character() {
  game_object().set_active(false);
  app().destroy(game_object(), kRemoveDelay);
}

void damage_manager_1::describe(ClassBuilder<damage_manager_1>& c) { c.base<DamageReceiver>(); }

}  // namespace game
