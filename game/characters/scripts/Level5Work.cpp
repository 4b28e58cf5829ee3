/*
 * Wears down the player's health while one or two enemies are left. start() hands PlayerHealth to
 * the health display; update() then arms on one frame and fires on the next, where StartFiring1()
 * turns the enemies and starts the muzzle flashes. OnMuzzle1() and OffMuzzle1() book each other by
 * delayed calls, outside update().
 */
#include "game/characters/scripts/Level5Work.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/common/SceneNames.h"
#include "game/common/Tags.h"
#include "game/rules/GameStat.h"
#include "game/rules/PlayerHealthDisplay.h"

namespace game {

using namespace eng;

void Level5Work::start() { PlayerHealthDisplay::track(app(), *this, PlayerHealth); }

void Level5Work::update() {
  std::optional<int> left = scripts::enemies_left(*this);
  // The firing step and the drain run on every second frame: the arming flag flips each frame.
  if (left && *left >= 1 && *left <= 2 && Flag) {
    // Without a bullet in flight, health falls from 100 by 0.2 per firing frame: about 500 of
    // them, so some 1000 frames. A bullet in flight holds off the drain, not the firing.
    StartFiring1();
    Flag = false;
    if (PlayerDeadFlag && !scripts::bullet_in_flight(app())) PlayerHealth -= kHealthPerDrain;
  } else if (!Flag) {
    // Arming does not depend on the count, so Flag waits as true and the first frame with two
    // enemies left fires at once.
    Flag = true;
  }

  // PlayerDeadFlag reads the other way round: true while the player lives, false once health is
  // gone.
  if (PlayerHealth <= 0) PlayerDeadFlag = false;
  if (!PlayerDeadFlag && FailFlag) {
    // Cleared before the lookup, so the failure is tried once even if the lookup returns null.
    FailFlag = false;
    if (GameStat* stat = scripts::outcome_for_failure(*this, "update")) stat->MyFun5();
  }
}

void Level5Work::StartFiring1() {
  GameObject* player = app().find_with_tag(tags::PlayerCube);
  int i = 0;
  for (GameObject* criminal : scripts::characters_tagged(app(), tags::Criminal)) {
    ++i;
    if (player) scripts::face(*criminal, *player);
    scripts::set_anim_bool(*criminal, "Shoot", true);
    scripts::place_enemy_gun(app(), i);
  }
  // The step repeats every second frame; one muzzle loop is enough, so a running one is kept.
  if (!is_invoking("OnMuzzle1") && !is_invoking("OffMuzzle1")) invoke("OnMuzzle1", kFirstMuzzleDelay);
}

void Level5Work::OnMuzzle1() {
  scripts::show_enemy_gun_flashes(app(), kEnemyGunCount, true);
  invoke("OffMuzzle1", kMuzzleOnTime);
}

void Level5Work::OffMuzzle1() {
  scripts::show_enemy_gun_flashes(app(), kEnemyGunCount, false);
  if (PlayerHealth > 0) invoke("OnMuzzle1", kMuzzleOffTime);
}

void Level5Work::describe(ClassBuilder<Level5Work>& c) {
  c.field("Flag", &Level5Work::Flag)
      .field("PlayerHealth", &Level5Work::PlayerHealth)
      .field("PlayerDeadFlag", &Level5Work::PlayerDeadFlag)
      .field("FailFlag", &Level5Work::FailFlag)
      .op("StartFiring1", &Level5Work::StartFiring1)
      .op("OnMuzzle1", &Level5Work::OnMuzzle1)
      .op("OffMuzzle1", &Level5Work::OffMuzzle1);
}

}  // namespace game
