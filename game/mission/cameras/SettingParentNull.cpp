/*
 * Detaches the object by invoking SetParentNull by name once Time has passed, so the string must
 * match the one registered in describe.
 */
#include "game/mission/cameras/SettingParentNull.h"

#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void SettingParentNull::start() { invoke("SetParentNull", Time); }

void SettingParentNull::SetParentNull() { game_object().set_parent(nullptr); }

void SettingParentNull::describe(ClassBuilder<SettingParentNull>& c) {
  c.field("Time", &SettingParentNull::Time).op("SetParentNull", &SettingParentNull::SetParentNull);
}

}  // namespace game
