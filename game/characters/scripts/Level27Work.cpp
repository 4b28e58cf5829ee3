/*
 * Turns the loss of one guard into return fire that drains PlayerHealth. update waits for the
 * enemy count to reach kFireAt, sets off the crowd and schedules DoAnimation, which picks the
 * shooter. Each shooter then has a loop of two methods, muzzle on and muzzle off, that schedule
 * each other until may_fire refuses. update also watches the health the loops lower and reports
 * the failure once.
 */
#include "game/characters/scripts/Level27Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"
#include "game/rules/PlayerHealthDisplay.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

void Level27Work::start() {
  PlayerHealthDisplay::track(app(), *this, PlayerHealth);
  invoke("SetFlag", kArmDelay);
}

void Level27Work::SetFlag() {
  flag1 = true;
  flag2 = true;
}

void Level27Work::update() {
  if (flag1) {
    std::optional<int> left = scripts::enemies_left(*this);
    if (left && *left == kFireAt) {
      // Latches the reaction, since the count can stay at two for many updates. DoAnimation is
      // scheduled even when no rules object is found.
      flag1 = false;
      invoke("DoAnimation", kAnimationDelay);
      if (mission_initial_work* rules = scripts::rules_for(*this, "panic_fun and shoot_at_player_fun_2")) {
        rules->panic_fun();
        rules->shoot_at_player_fun_2();
      }
    }
  }
  // A winning kill outranks the player's death: with Var1 at kWinningKill no failure is reported,
  // however low the health. DeadFlag falls before the lookup, so the report is attempted once.
  if (DeadFlag && PlayerHealth <= 0 && app().statics<GunStatics>().Var1 != scripts::kWinningKill) {
    DeadFlag = false;
    if (GameStat* stat = scripts::outcome_for_failure(*this, "FailFun3")) stat->FailFun3();
  }
}

// The partner of the shirt who fell returns the fire.
void Level27Work::DoAnimation() {
  // An empty GreyShirt sets Blue firing and the reverse. If Black was the one who fell, both
  // references still hold and neither loop starts. If both shirts are gone, both calls are queued
  // but may_fire turns them away.
  if (!GreyShirt) invoke("MuzzleOnBlue", kFirstShotDelay);
  if (!BlueShirt) invoke("MuzzleOnGrey", kFirstShotDelay);
}

// The stop condition of both loops, asked at each end of a flash; a refusal schedules nothing
// more. From 100 health, six shots leave 10 and the seventh leaves -5, which ends the firing.
bool Level27Work::may_fire(const Ref<GameObject>& shooter) const {
  return PlayerHealth > 0 && shooter && app().statics<GunStatics>().Var1 != scripts::kWinningKill;
}

void Level27Work::MuzzleOnBlue() {
  if (!may_fire(BlueShirt)) return;
  scripts::show(BlueMuzzle.get(), true);
  invoke("BlueMuzzleOff", kFlashTime);
  // The damage falls when the flash appears, so health can be used up before BlueMuzzleOff runs.
  PlayerHealth -= kShotDamage;
}

void Level27Work::BlueMuzzleOff() {
  if (!may_fire(BlueShirt)) return;
  scripts::show(BlueMuzzle.get(), false);
  invoke("MuzzleOnBlue", kShotGap);
}

void Level27Work::MuzzleOnGrey() {
  if (!may_fire(GreyShirt)) return;
  scripts::show(GreyMuzzle.get(), true);
  invoke("GreyMuzzleOff", kFlashTime);
  PlayerHealth -= kShotDamage;
}

void Level27Work::GreyMuzzleOff() {
  if (!may_fire(GreyShirt)) return;
  scripts::show(GreyMuzzle.get(), false);
  invoke("MuzzleOnGrey", kShotGap);
}

void Level27Work::describe(ClassBuilder<Level27Work>& c) {
  c.field("BlueShirt", &Level27Work::BlueShirt)
      .field("GreyShirt", &Level27Work::GreyShirt)
      .field("Black", &Level27Work::Black)
      .field("GreyGun1", &Level27Work::GreyGun1)
      .field("GreyGun2", &Level27Work::GreyGun2)
      .field("BlueGun1", &Level27Work::BlueGun1)
      .field("BlueGun2", &Level27Work::BlueGun2)
      .field("BlueMuzzle", &Level27Work::BlueMuzzle)
      .field("GreyMuzzle", &Level27Work::GreyMuzzle)
      .field("PlayerHealth", &Level27Work::PlayerHealth)
      .field("flag1", &Level27Work::flag1)
      .field("flag2", &Level27Work::flag2)
      .field("DeadFlag", &Level27Work::DeadFlag)
      .op("SetFlag", &Level27Work::SetFlag)
      .op("DoAnimation", &Level27Work::DoAnimation)
      .op("MuzzleOnBlue", &Level27Work::MuzzleOnBlue)
      .op("BlueMuzzleOff", &Level27Work::BlueMuzzleOff)
      .op("MuzzleOnGrey", &Level27Work::MuzzleOnGrey)
      .op("GreyMuzzleOff", &Level27Work::GreyMuzzleOff);
}

}  // namespace game
