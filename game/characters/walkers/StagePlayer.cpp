/*
 * Stands between the bullets that lower the health and the play controller that is told the new
 * value; start finds the controller and passes the health to the display.
 */
#include "game/characters/walkers/StagePlayer.h"

#include <algorithm>
#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/rules/GamePlay.h"
#include "game/rules/PlayerHealthDisplay.h"  // the health bar the window draws

namespace game {

using namespace eng;

void StagePlayer::start() {
  if (!game) game = app().find_object_of_type<GamePlay>();
  PlayerHealthDisplay::track(app(), *this, health);
}

void StagePlayer::take_damage(float amount) {
  // Hits after 0 are dropped, so the controller hears of the fatal one once.
  if (health <= 0) return;
  // With 5 left, a hit of 10 leaves 0.
  health = std::max(0.0f, health - amount);
  if (GamePlay* g = game.get())
    g->Handledamege(health);
  else
    log().error("StagePlayer on \"" + game_object().path() +
                "\": no play controller (GamePlay) to tell of the hit");
}

void StagePlayer::describe(ClassBuilder<StagePlayer>& c) {
  c.field("health", &StagePlayer::health).field("game", &StagePlayer::game);
}

}  // namespace game
