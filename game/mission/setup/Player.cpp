/*
 * Moves its own object, once at start, onto the marker of the stored stage, and throws when there
 * is none.
 */
#include "game/mission/setup/Player.h"

#include <stdexcept>
#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"

namespace game {

using namespace eng;

void Player::start() {
  int stage = app().prefs().get_int(keys::Level);
  int index = stage - 1;
  // Stages count from 1: stage 3 reads index 2, while a stored 0 gives -1 and throws. An unset
  // marker throws too, so the dereference below has an object.
  if (index < 0 || index >= static_cast<int>(PlayerStartingPoint.size()) || !PlayerStartingPoint[index])
    throw std::out_of_range("Player: no start point for stage " + std::to_string(stage) +
                            " (PlayerStartingPoint has " + std::to_string(PlayerStartingPoint.size()) + ")");
  const GameObject& marker = *PlayerStartingPoint[index];
  game_object().set_position_and_rotation(marker.position(), marker.rotation());
}

void Player::describe(ClassBuilder<Player>& c) {
  c.field("PlayerStartingPoint", &Player::PlayerStartingPoint);
}

}  // namespace game
