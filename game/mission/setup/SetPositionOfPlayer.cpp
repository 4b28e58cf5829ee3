/*
 * Puts the wired player object, at start, on the marker that the stored mission index selects,
 * taking over both position and angles.
 */
#include "game/mission/setup/SetPositionOfPlayer.h"

#include <stdexcept>
#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"

namespace game {

using namespace eng;

void SetPositionOfPlayer::start() {
  int level = stored::mission(app(), keys::level_num);
  // The index counts from 0: with 5 markers, 0 to 4 pass and 5 throws. This check precedes the
  // player test, so a missing marker throws even where no player is wired.
  if (level < 0 || level >= static_cast<int>(LevelPositions.size()) || !LevelPositions[level])
    throw std::out_of_range("SetPositionOfPlayer: no vantage-point marker for mission index " +
                            std::to_string(level) + " (LevelPositions has " +
                            std::to_string(LevelPositions.size()) + ")");
  if (!player) return;
  const GameObject& marker = *LevelPositions[level];
  player->set_position(marker.position());
  player->set_euler_angles(marker.euler_angles());
}

void SetPositionOfPlayer::describe(ClassBuilder<SetPositionOfPlayer>& c) {
  c.field("player", &SetPositionOfPlayer::player)
      .field("LevelPositions", &SetPositionOfPlayer::LevelPositions);
}

}  // namespace game
