#include "game/characters/scripts/Level43Work.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ScaleTween.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"
#include "game/rules/PlayerHealthDisplay.h"

namespace game {

using namespace eng;

namespace {

void walk(const Ref<GameObject>& who) {
  if (!who) return;
  if (auto* ai = who->get_component<Behaviour_AI>()) ai->walk_fun();
}

}  // namespace

void Level43Work::start() {
  PlayerHealthDisplay::track(app(), *this, PlayerHealth);
  invoke("HideBoss", kHideBossDelay);
  invoke("SetFlag", kArmDelay);
}

void Level43Work::HideBoss() { walk(Boss); }

void Level43Work::SetFlag() {
  flag1 = true;
  flag2 = true;
}

void Level43Work::update() {
  if (PlayerHealth <= 0 && PlayerDeadFlag) {
    PlayerDeadFlag = false;
    if (GameStat* stat = scripts::outcome_for_failure(*this, "update")) stat->FailFun3();
  }
  if (flag1) {
    if (!Blue) {
      flag1 = false;
      invoke("StartFiringBlack", kOpenFireDelay);
    } else if (!Black) {
      flag1 = false;
      invoke("StartFiringBlue", kOpenFireDelay);
    }
  }
  if (flag2) {
    if (!BlackBald) {
      flag2 = false;
      invoke("StartFiringWhite", kOpenFireDelay);
    } else if (!White) {
      flag2 = false;
      invoke("StartFiringBlackBald", kOpenFireDelay);
    }
  }
  if (AllDeadFlag) {
    std::optional<int> left = scripts::enemies_left(*this);
    if (left && *left == 1) {
      walk(Boss);
      AllDeadFlag = false;
    }
  }
}

void Level43Work::open_fire(const Ref<GameObject>& shooter, const char* drain_step) {
  if (PlayerCube) scripts::face(*shooter, *PlayerCube);
  scripts::set_anim_bool(*shooter, "Firing Rifle", true);
  invoke(drain_step, kFirstHitDelay);
}

void Level43Work::StartFiringBlack() {
  if (Black) open_fire(Black, "DecreaseHealthByBlack");
}

void Level43Work::StartFiringBlackBald() {
  if (BlackBald) open_fire(BlackBald, "DecreaseHealthByBlackBald");
}

void Level43Work::StartFiringBlue() {
  if (!Blue) return;
  // He was walking his beat: he stops where he is to fire.
  if (auto* ai = Blue->get_component<Behaviour_AI>()) {
    ai->walk = false;
    if (Animator* a = ai->anim.get()) a->set_bool("Walk", false);
  }
  scripts::set_anim_bool(*Blue, "Walk", false);
  if (auto* agent = Blue->get_component<NavAgent>()) agent->set_enabled(false);
  open_fire(Blue, "DecreaseHealthByBlue");
  scripts::show(BlueGun1.get(), false);
  scripts::show(BlueGun2.get(), true);
}

void Level43Work::StartFiringWhite() {
  if (!White) return;
  open_fire(White, "DecreaseHealthByWhite");
  scripts::show(WhiteGun1.get(), false);
  scripts::show(WhiteGun2.get(), true);
}

void Level43Work::drain(const Ref<GameObject>& shooter, const Ref<GameObject>& muzzle, const char* step) {
  if (Gun::statics(app()).Var1 != 4 && PlayerHealth >= 0 && shooter) {
    PlayerHealth -= kHealthPerHit;
    if (muzzle)
      if (auto* tween = muzzle->get_component<ScaleTween>()) tween->set_enabled(true);
  }
  invoke(step, kHitInterval);
}

void Level43Work::DecreaseHealthByBlack() { drain(Black, BlackMuzzle, "DecreaseHealthByBlack"); }
void Level43Work::DecreaseHealthByBlue() { drain(Blue, BlueMuzzle, "DecreaseHealthByBlue"); }
void Level43Work::DecreaseHealthByBlackBald() {
  drain(BlackBald, BlackBaldMuzzle, "DecreaseHealthByBlackBald");
}
void Level43Work::DecreaseHealthByWhite() { drain(White, WhiteMuzzle, "DecreaseHealthByWhite"); }

void Level43Work::describe(ClassBuilder<Level43Work>& c) {
  c.field("Boss", &Level43Work::Boss)
      .field("Blue", &Level43Work::Blue)
      .field("Black", &Level43Work::Black)
      .field("White", &Level43Work::White)
      .field("BlackBald", &Level43Work::BlackBald)
      .field("flag1", &Level43Work::flag1)
      .field("flag2", &Level43Work::flag2)
      .field("PlayerCube", &Level43Work::PlayerCube)
      .field("BlackMuzzle", &Level43Work::BlackMuzzle)
      .field("BlueMuzzle", &Level43Work::BlueMuzzle)
      .field("BlackBaldMuzzle", &Level43Work::BlackBaldMuzzle)
      .field("WhiteMuzzle", &Level43Work::WhiteMuzzle)
      .field("PlayerHealth", &Level43Work::PlayerHealth)
      .field("AllDeadFlag", &Level43Work::AllDeadFlag)
      .field("PlayerDeadFlag", &Level43Work::PlayerDeadFlag)
      .field("BlueGun1", &Level43Work::BlueGun1)
      .field("BlueGun2", &Level43Work::BlueGun2)
      .field("WhiteGun1", &Level43Work::WhiteGun1)
      .field("WhiteGun2", &Level43Work::WhiteGun2)
      .op("HideBoss", &Level43Work::HideBoss)
      .op("SetFlag", &Level43Work::SetFlag)
      .op("StartFiringBlack", &Level43Work::StartFiringBlack)
      .op("StartFiringBlue", &Level43Work::StartFiringBlue)
      .op("StartFiringBlackBald", &Level43Work::StartFiringBlackBald)
      .op("StartFiringWhite", &Level43Work::StartFiringWhite)
      .op("DecreaseHealthByBlack", &Level43Work::DecreaseHealthByBlack)
      .op("DecreaseHealthByBlue", &Level43Work::DecreaseHealthByBlue)
      .op("DecreaseHealthByBlackBald", &Level43Work::DecreaseHealthByBlackBald)
      .op("DecreaseHealthByWhite", &Level43Work::DecreaseHealthByWhite);
}

}  // namespace game
