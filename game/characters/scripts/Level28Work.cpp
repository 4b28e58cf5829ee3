/*
 * Joins two ways of losing in one check in update: the policeman's hp at zero, or PlayerHealth
 * used up with no winning kill. start sets the timer for PoliceDie, which only writes the hp and
 * leaves the outcome to update. Separately, DoAnimation leads to DoWork and then to
 * DecreaseHealth, which keeps rescheduling itself. DeadFlag makes sure that only the first loss is
 * reported.
 */
#include "game/characters/scripts/Level28Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/GameStat.h"
#include "game/rules/PlayerHealthDisplay.h"

namespace game {

using namespace eng;

// A mission template cannot name the player's aim point of the scene: unset, it is the object
// tagged "PlayerCube".
void Level28Work::start() {
  PlayerHealthDisplay::track(app(), *this, PlayerHealth);
  if (!PlayerCube) PlayerCube = app().find_with_tag(tags::PlayerCube);
  invoke("PoliceDie", PoliceManDeadTime);
}

void Level28Work::PoliceDie() {
  // Leaves the policeman alone if the mission has closed or the player's health has already run
  // out.
  if (!scripts::mission_open(app()) || PlayerHealth <= 0) return;
  if (GameObject* police = Policeman.get())
    if (auto* damage = police->get_component<DamageManager>()) damage->hp = 0;
}

void Level28Work::update() {
  if (!DeadFlag) return;
  DamageManager* police = Policeman ? Policeman->get_component<DamageManager>() : nullptr;
  // Needs a policeman who still exists and has a DamageManager; an empty reference does not count
  // as his death. The value compared is the zero that PoliceDie writes.
  const bool police_died = police && police->hp == 0;
  // The return fire kills the player too: without this the guards would shoot on for ever.
  const bool player_died = PlayerHealth <= 0 && app().statics<GunStatics>().Var1 != scripts::kWinningKill;
  if (!police_died && !player_died) return;
  // Cleared first, because both conditions stay true on later updates and would report the failure
  // again.
  DeadFlag = false;
  if (GameStat* stat = scripts::outcome_for_failure(*this, "FailFun3")) stat->FailFun3();
}

void Level28Work::DoAnimation() {
  for (GameObject* gunman : {White.get(), Black.get()}) {
    if (!gunman) continue;
    // The two bools are swapped for the length of kTurnDelay: the rifles stop and the men look
    // nervous until DoWork swaps them back.
    scripts::set_anim_bool(*gunman, "Firing Rifle", false);
    scripts::set_anim_bool(*gunman, "Nervous", true);
  }
  invoke("DoWork", kTurnDelay);
}

void Level28Work::DoWork() {
  for (GameObject* gunman : {White.get(), Black.get()}) {
    if (!gunman) continue;
    // Turned before the firing animation starts again, so they do not resume in the old direction.
    // Without a PlayerCube they fire the way they stand.
    if (PlayerCube) scripts::face(*gunman, *PlayerCube);
    scripts::set_anim_bool(*gunman, "Firing Rifle", true);
    scripts::set_anim_bool(*gunman, "Nervous", false);
  }
  invoke("DecreaseHealth", kShotGap);
}

void Level28Work::DecreaseHealth() {
  // Twenty shots take 100 down to 0, ten seconds after DoWork. Zero still passes the test, so one
  // more shot leaves -5 and the value then stays there.
  if (app().statics<GunStatics>().Var1 != scripts::kWinningKill && PlayerHealth >= 0)
    PlayerHealth -= kShotDamage;
  // Outside the test, so the timer goes on ticking when no damage is taken.
  invoke("DecreaseHealth", kShotGap);
}

void Level28Work::describe(ClassBuilder<Level28Work>& c) {
  c.field("White", &Level28Work::White)
      .field("Black", &Level28Work::Black)
      .field("PlayerHealth", &Level28Work::PlayerHealth)
      .field("DeadFlag", &Level28Work::DeadFlag)
      .field("PlayerCube", &Level28Work::PlayerCube)
      .field("Policeman", &Level28Work::Policeman)
      .field("PoliceManDeadTime", &Level28Work::PoliceManDeadTime)
      .op("PoliceDie", &Level28Work::PoliceDie)
      .op("DoAnimation", &Level28Work::DoAnimation)
      .op("DoWork", &Level28Work::DoWork)
      .op("DecreaseHealth", &Level28Work::DecreaseHealth);
}

}  // namespace game
