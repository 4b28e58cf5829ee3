/*
 * Lets the last enemy fire on the player and fails the mission when health runs out. update()
 * calls StartFiring1() once, when the count reaches one with Flag set, and takes the health away
 * itself. The muzzle flashes run beside it as delayed calls between OnMuzzle1() and OffMuzzle1(),
 * which share only PlayerHealth with the drain.
 */
#include "game/characters/scripts/Level9Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"
#include "game/rules/PlayerHealthDisplay.h"

namespace game {

using namespace eng;

void Level9Work::start() { PlayerHealthDisplay::track(app(), *this, PlayerHealth); }

void Level9Work::update() {
  // Gates both the drain and the failure: while the rifle is not live, health stands still and a
  // due failure waits with FailFlag still set.
  const bool rifle_live = app().statics<GunStatics>().Active;
  std::optional<int> left = scripts::enemies_left(*this);
  const bool last_one = left && *left == 1;
  if (last_one && Flag) {
    StartFiring1();
    Flag = false;
  }
  // The arming flag is never set again, so the fire goes on once it has started.
  if (last_one || !Flag)
    if (PlayerDeadFlag && rifle_live && !scripts::bullet_in_flight(app())) PlayerHealth -= kHealthPerDrain;

  // False means dead here. At 0.2 a frame, 100 health lasts about 500 draining frames.
  if (PlayerHealth <= 0) PlayerDeadFlag = false;
  if (!PlayerDeadFlag && FailFlag && rifle_live) {
    FailFlag = false;
    if (GameStat* stat = scripts::outcome_for_failure(*this, "update")) stat->MyFun5();
  }
}

void Level9Work::StartFiring1() {
  GameObject* player = app().find_with_tag(tags::PlayerCube);
  for (GameObject* criminal : scripts::characters_tagged(app(), tags::Criminal)) {
    if (player) scripts::face(*criminal, *player);
    scripts::set_anim_bool(*criminal, "Shoot", true);
  }
  // The survivor picks up the rifle: whichever of the two is left has his own gun pose.
  scripts::place_enemy_gun(app(), 3);
  scripts::place_enemy_gun(app(), 2);
  // Booked without an is_invoking check because update() clears Flag right after this call; a
  // second call would run two flash loops at once.
  invoke("OnMuzzle1", kFirstMuzzleDelay);
}

void Level9Work::OnMuzzle1() {
  scripts::show_enemy_gun_flashes(app(), kEnemyGunCount, true);
  invoke("OffMuzzle1", kMuzzleOnTime);
}

void Level9Work::OffMuzzle1() {
  scripts::show_enemy_gun_flashes(app(), kEnemyGunCount, false);
  // The loop books its own next round, 0.15 on and 1.0 off, and ends at the first switch-off that
  // finds no health left.
  if (PlayerHealth > 0) invoke("OnMuzzle1", kMuzzleOffTime);
}

void Level9Work::describe(ClassBuilder<Level9Work>& c) {
  c.field("Flag", &Level9Work::Flag)
      .field("PlayerHealth", &Level9Work::PlayerHealth)
      .field("PlayerDeadFlag", &Level9Work::PlayerDeadFlag)
      .field("FailFlag", &Level9Work::FailFlag)
      .op("StartFiring1", &Level9Work::StartFiring1)
      .op("OnMuzzle1", &Level9Work::OnMuzzle1)
      .op("OffMuzzle1", &Level9Work::OffMuzzle1);
}

}  // namespace game
