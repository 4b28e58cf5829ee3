/*
 * Treats four gunmen as two pairs, Blue with Black and BlackBald with White: when one of a pair is
 * gone, the other opens fire on the player. update notices the loss and schedules a StartFiring
 * method, which goes through open_fire to a DecreaseHealthBy method, and hit_player repeats that
 * one from then on. All shooters lower the same PlayerHealth, and update reports the failure when
 * it runs out. The boss is handled apart from them: he is sent walking after a delay and again
 * when the count reaches kBossAlone.
 */
#include "game/characters/scripts/Level29Work.h"

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ScaleTween.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"
#include "game/rules/PlayerHealthDisplay.h"

namespace game {

using namespace eng;

// A mission template cannot name the player's aim point of the scene: unset, it is the object
// tagged "PlayerCube".
void Level29Work::start() {
  PlayerHealthDisplay::track(app(), *this, PlayerHealth);
  if (!PlayerCube) PlayerCube = app().find_with_tag(tags::PlayerCube);
  invoke("HideBoss", kHideBossDelay);
  invoke("SetFlag", kArmDelay);
}

// Hides nothing: it sends the boss walking, by the same helper update uses later.
void Level29Work::HideBoss() { boss_walks(); }

void Level29Work::boss_walks() {
  if (GameObject* boss = Boss.get())
    if (auto* ai = boss->get_component<Behaviour_AI>()) ai->walk_fun();
}

// Arms both pairs together. A man lost before this is still noticed, because update looks at the
// references as they are and not at the moment of the loss.
void Level29Work::SetFlag() {
  flag1 = true;
  flag2 = true;
}

void Level29Work::update() {
  // No winning kill is tested here; hit_player does that and stops lowering the health once there
  // is one.
  if (PlayerHealth <= 0 && PlayerDeadFlag) {
    PlayerDeadFlag = false;
    if (GameStat* stat = scripts::outcome_for_failure(*this, "FailFun3")) stat->FailFun3();
  }
  if (flag1) {
    // If Blue is gone, Black is told to fire; if Black is gone, Blue is. With both gone the first
    // branch is taken and StartFiringBlack finds nobody. Dropping flag1 keeps later updates from
    // scheduling the same shooter again.
    if (!Blue) {
      flag1 = false;
      invoke("StartFiringBlack", kOpenFireDelay);
    } else if (!Black) {
      flag1 = false;
      invoke("StartFiringBlue", kOpenFireDelay);
    }
  }
  // Has its own flag, so this pair reacts whatever the first has done, and one shooter from each
  // pair can be firing at the same time.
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
    // An unknown count keeps AllDeadFlag set, so the question is asked again on the next update.
    if (left && *left == kBossAlone) {
      boss_walks();
      AllDeadFlag = false;
    }
  }
}

// The common last step of the four StartFiring methods. decrease is the name of the shooter's own
// DecreaseHealthBy method; the wrong name would tie the damage to another man's reference and
// muzzle.
void Level29Work::open_fire(GameObject& shooter, const char* decrease) {
  if (PlayerCube) scripts::face(shooter, *PlayerCube);
  scripts::set_anim_bool(shooter, "Firing Rifle", true);
  invoke(decrease, kFirstShotDelay);
}

void Level29Work::StartFiringBlack() {
  // Looked up again here, since he may have fallen during the delay before opening fire.
  if (GameObject* g = Black.get()) open_fire(*g, "DecreaseHealthByBlack");
}

void Level29Work::StartFiringBlackBald() {
  if (GameObject* g = BlackBald.get()) open_fire(*g, "DecreaseHealthByBlackBald");
}

// Blue is the one who walks his beat: he stops before he turns on the player.
void Level29Work::StartFiringBlue() {
  GameObject* g = Blue.get();
  if (!g) return;
  if (auto* ai = g->get_component<Behaviour_AI>()) {
    // The walk state, the animation and the agent are each switched off before open_fire turns
    // him. The animator and the agent are tested separately, so a missing one does not keep the
    // other from being stopped.
    ai->walk = false;
    if (Animator* anim = ai->anim.get()) anim->set_bool("Walk", false);
    if (NavAgent* agent = ai->agent.get()) agent->set_enabled(false);
  }
  open_fire(*g, "DecreaseHealthByBlue");
  // Blue and White each swap one gun object for another as they open fire; Black and BlackBald
  // have no such step.
  scripts::show(BlueGun1.get(), false);
  scripts::show(BlueGun2.get(), true);
}

void Level29Work::StartFiringWhite() {
  GameObject* g = White.get();
  if (!g) return;
  open_fire(*g, "DecreaseHealthByWhite");
  scripts::show(WhiteGun1.get(), false);
  scripts::show(WhiteGun2.get(), true);
}

// One shot a second for as long as the scene lasts; it only lands while the shooter stands and no
// winning kill has been made.
void Level29Work::hit_player(const Ref<GameObject>& shooter, const Ref<GameObject>& muzzle,
                             const char* again) {
  // A shot that finds the health at exactly zero still counts and takes it below; after that no
  // more is taken. An empty shooter reference means he has fallen, and his shots do nothing.
  if (app().statics<GunStatics>().Var1 != scripts::kWinningKill && PlayerHealth >= 0 && shooter) {
    PlayerHealth -= kShotDamage;
    // The muzzle tween is enabled only for a shot that counts, and a missing muzzle or tween does
    // not cancel the damage.
    if (GameObject* flash = muzzle.get())
      if (auto* tween = flash->get_component<ScaleTween>()) tween->set_enabled(true);
  }
  // Outside the test, so the loop survives shots that do nothing. Ending the damage therefore
  // rests on the condition above and not on the timer.
  invoke(again, kShotGap);
}

// Each of these four passes its own name as the one to repeat, which keeps every shooter's loop
// separate.
void Level29Work::DecreaseHealthByBlack() { hit_player(Black, BlackMuzzle, "DecreaseHealthByBlack"); }
void Level29Work::DecreaseHealthByBlue() { hit_player(Blue, BlueMuzzle, "DecreaseHealthByBlue"); }
void Level29Work::DecreaseHealthByBlackBald() {
  hit_player(BlackBald, BlackBaldMuzzle, "DecreaseHealthByBlackBald");
}
void Level29Work::DecreaseHealthByWhite() { hit_player(White, WhiteMuzzle, "DecreaseHealthByWhite"); }

// The op names match the strings given to invoke, directly or through open_fire and hit_player.
// Keep the two in step when renaming a method.
void Level29Work::describe(ClassBuilder<Level29Work>& c) {
  c.field("Boss", &Level29Work::Boss)
      .field("Blue", &Level29Work::Blue)
      .field("Black", &Level29Work::Black)
      .field("White", &Level29Work::White)
      .field("BlackBald", &Level29Work::BlackBald)
      .field("flag1", &Level29Work::flag1)
      .field("flag2", &Level29Work::flag2)
      .field("PlayerCube", &Level29Work::PlayerCube)
      .field("BlackMuzzle", &Level29Work::BlackMuzzle)
      .field("BlueMuzzle", &Level29Work::BlueMuzzle)
      .field("BlackBaldMuzzle", &Level29Work::BlackBaldMuzzle)
      .field("WhiteMuzzle", &Level29Work::WhiteMuzzle)
      .field("PlayerHealth", &Level29Work::PlayerHealth)
      .field("AllDeadFlag", &Level29Work::AllDeadFlag)
      .field("PlayerDeadFlag", &Level29Work::PlayerDeadFlag)
      .field("BlueGun1", &Level29Work::BlueGun1)
      .field("BlueGun2", &Level29Work::BlueGun2)
      .field("WhiteGun1", &Level29Work::WhiteGun1)
      .field("WhiteGun2", &Level29Work::WhiteGun2)
      .op("HideBoss", &Level29Work::HideBoss)
      .op("SetFlag", &Level29Work::SetFlag)
      .op("StartFiringBlack", &Level29Work::StartFiringBlack)
      .op("StartFiringBlackBald", &Level29Work::StartFiringBlackBald)
      .op("StartFiringBlue", &Level29Work::StartFiringBlue)
      .op("StartFiringWhite", &Level29Work::StartFiringWhite)
      .op("DecreaseHealthByBlack", &Level29Work::DecreaseHealthByBlack)
      .op("DecreaseHealthByBlue", &Level29Work::DecreaseHealthByBlue)
      .op("DecreaseHealthByBlackBald", &Level29Work::DecreaseHealthByBlackBald)
      .op("DecreaseHealthByWhite", &Level29Work::DecreaseHealthByWhite);
}

}  // namespace game
