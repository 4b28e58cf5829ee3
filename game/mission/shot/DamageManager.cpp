/*
 * Supplies the removal step of the shared death sequence: the living character is destroyed after
 * kRemoveDelay rather than with no delay.
 */
#include "game/mission/shot/DamageManager.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void DamageManager::start() { flag = true; }

void DamageManager::remove_character() { app().destroy(game_object(), kRemoveDelay); }

void DamageManager::describe(ClassBuilder<DamageManager>& c) {
  c.base<DamageReceiver>().field("flag", &DamageManager::flag);
}

}  // namespace game
