/*
 * Drives a scene of four targets by two routes. update watches the enemy count and sets off the
 * general reactions, while DoAnimation, reached by its registered name, looks at which target
 * reference is empty and queues the matching StartFiring step. Those steps are built from shared
 * helpers: one for each man who shoots back, and green_startled for the man in the chair, who runs
 * later. DieHostages is a separate entry that records the failure and then plays the deaths. The
 * targets can go at any moment, so the delayed steps check each reference again before using it.
 */
#include "game/characters/scripts/Level35Work.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/common/SceneNames.h"
#include "game/common/Tags.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

namespace {

// Leaves the character facing as he was when no object carries the tag.
void face_tagged(App& app, GameObject& who, std::string_view tag) {
  if (GameObject* mark = app.find_with_tag(tag)) scripts::face(who, *mark);
}

// Each shooter has two gun objects, and the first is hidden as the second is shown, so he does not
// appear with both.
void swap_guns(GameObject* gun1, GameObject* gun2) {
  scripts::show(gun1, false);
  scripts::show(gun2, true);
}

}  // namespace

void Level35Work::start() { invoke("SetFlag", kArmDelay); }

void Level35Work::SetFlag() { flag = true; }

void Level35Work::update() {
  std::optional<int> left = scripts::enemies_left(*this);
  if (!left) return;
  // Armed only 2 s after the start. The flag is cleared at once because the count can stay at 3
  // for many updates, and the reaction must run once.
  if (flag && *left == kFirstDown) {
    flag = false;
    if (mission_initial_work* rules = scripts::rules_for(*this, "panic_fun_only_enemy"))
      rules->panic_fun_only_enemy();
    // Only when he is not the one who fell. The sitting pose is switched off before he is told to
    // run.
    if (TargetGreen && flag_green) {
      flag_green = false;
      scripts::set_anim_bool(*TargetGreen, "Chair Sitting", false);
      if (Behaviour_AI* ai = TargetGreen->get_component<Behaviour_AI>()) ai->run_fun();
    }
  }
  if (flag1 && *left == kLastOne) {
    flag1 = false;
    if (mission_initial_work* rules = scripts::rules_for(*this, "run_fun")) rules->run_fun();
  }
}

// An empty reference means that man is gone, and the number of the queued step tells who is
// missing: 1 green, 2 black, 3 white, 4 orange. With black gone, StartFiring2 runs 1.5 s later:
// green is startled, orange and white fire, and green runs 3 s after that, 4.5 s in all.
void Level35Work::DoAnimation() {
  if (!TargetGreen) {
    invoke("StartFiring1", kFireDelay);
    // The chairs are swapped here because StartFiring1 leaves out green_startled, which does it in
    // the other three cases.
    scripts::show(Chair1.get(), false);
    scripts::show(Chair2.get(), true);
  }
  if (!TargetBlack) invoke("StartFiring2", kFireDelay);
  if (!TargetWhite) invoke("StartFiring3", kFireDelay);
  if (!TargetOrange) invoke("StartFiring4", kFireDelay);
}

void Level35Work::black_fires() {
  // He may have fallen during the 1.5 s between DoAnimation and this step.
  if (!TargetBlack) return;
  scripts::set_anim_bool(*TargetBlack, "Firing Rifle", true);
  face_tagged(app(), *TargetBlack, tags::PlayerCube);
  swap_guns(BlackGun1.get(), BlackGun2.get());
  DecreaseHealth = false;
}

void Level35Work::orange_fires() {
  if (!TargetOrange) return;
  scripts::set_anim_bool(*TargetOrange, "Firing Rifle", true);
  face_tagged(app(), *TargetOrange, tags::PlayerCube);
  swap_guns(OrangeGun1.get(), OrangeGun2.get());
  DecreaseHealth = false;
}

// Differs from the other two shooters in its animation flag, "Shoot", and in the mark he turns to,
// PlayerCube2.
void Level35Work::white_fires() {
  if (!TargetWhite) return;
  scripts::set_anim_bool(*TargetWhite, "Shoot", true);
  face_tagged(app(), *TargetWhite, tags::PlayerCube2);
  swap_guns(WhiteGun1.get(), WhiteGun2.get());
  DecreaseHealth = false;
}

void Level35Work::green_startled() {
  scripts::show(Chair1.get(), false);
  scripts::show(Chair2.get(), true);
  // The chairs change and the run is queued even when he is gone; StartGreenRun checks for him
  // again.
  if (TargetGreen) scripts::set_anim_bool(*TargetGreen, "Nervous", true);
  invoke("StartGreenRun", kGreenRunDelay);
}

void Level35Work::StartFiring1() {
  black_fires();
  orange_fires();
  white_fires();
}

void Level35Work::StartFiring2() {
  green_startled();
  orange_fires();
  white_fires();
}

void Level35Work::StartFiring3() {
  green_startled();
  black_fires();
  orange_fires();
}

void Level35Work::StartFiring4() {
  green_startled();
  black_fires();
  white_fires();
}

void Level35Work::StartGreenRun() {
  if (!TargetGreen) return;
  scripts::set_anim_bool(*TargetGreen, "Run", true);
  scripts::show(GreenPath.get(), true);
}

// The hostages' time is up while no gunman has fallen.
void Level35Work::DieHostages() {
  std::optional<int> left = scripts::enemies_left(*this);
  // Any count but four, or no count at all, leaves the hostages alive: one gunman down is enough
  // to call this off.
  if (!left || *left != kAllFour) return;
  // The failure comes before the scene lookup, so a missing "Characters" object costs only the
  // display of the deaths.
  if (GameStat* stat = scripts::outcome_for_failure(*this, "DieHostages")) stat->FailFun4();
  GameObject* hostages = app().find(names::Characters);
  if (!hostages) {
    log().error("Level35Work.DieHostages: no \"Characters\" in the scene; the hostages are not shown dying");
    return;
  }
  if (GameObject* first = hostages->child(0)) scripts::set_anim_bool(*first, "Die", true);
  if (AudioSource* sound = hostages->get_component<AudioSource>()) sound->set_enabled(false);
  if (GameObject* shots = hostages->child(kHostageDeathChild)) {
    // Switched off first so that switching it on counts as a fresh activation even if it was
    // already active.
    shots->set_active(false);
    shots->set_active(true);
  }
}

void Level35Work::describe(ClassBuilder<Level35Work>& c) {
  c.field("TargetGreen", &Level35Work::TargetGreen)
      .field("TargetBlack", &Level35Work::TargetBlack)
      .field("TargetWhite", &Level35Work::TargetWhite)
      .field("TargetOrange", &Level35Work::TargetOrange)
      .field("flag", &Level35Work::flag)
      .field("flag1", &Level35Work::flag1)
      .field("flag_green", &Level35Work::flag_green)
      .field("OrangeGun1", &Level35Work::OrangeGun1)
      .field("OrangeGun2", &Level35Work::OrangeGun2)
      .field("BlackGun1", &Level35Work::BlackGun1)
      .field("BlackGun2", &Level35Work::BlackGun2)
      .field("WhiteGun1", &Level35Work::WhiteGun1)
      .field("WhiteGun2", &Level35Work::WhiteGun2)
      .field("Chair1", &Level35Work::Chair1)
      .field("Chair2", &Level35Work::Chair2)
      .field("DeadFlag", &Level35Work::DeadFlag)
      .field("PlayerHealth", &Level35Work::PlayerHealth)
      .field("DecreaseHealth", &Level35Work::DecreaseHealth)
      .field("GreenPath", &Level35Work::GreenPath)
      .op("SetFlag", &Level35Work::SetFlag)
      .op("DoAnimation", &Level35Work::DoAnimation)
      .op("StartFiring1", &Level35Work::StartFiring1)
      .op("StartFiring2", &Level35Work::StartFiring2)
      .op("StartFiring3", &Level35Work::StartFiring3)
      .op("StartFiring4", &Level35Work::StartFiring4)
      .op("StartGreenRun", &Level35Work::StartGreenRun)
      .op("DieHostages", &Level35Work::DieHostages);
}

}  // namespace game
