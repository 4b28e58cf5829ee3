/*
 * Plays out what follows once the player is noticed: a mission's reaction gives orders, writes a
 * warning and may schedule the failure. The start step schedules that reaction by a name built
 * from the stored mission index, and then Warn, which shows the panel; the first three missions
 * come in through direct_reaction instead. Orders go to the current mission_initial_work, and
 * failures pass through outcome, which lets only an undecided mission be failed. Several reactions
 * first read GunStatics to see whether a shot has already settled the matter.
 */
#include "game/characters/LevelAIScript.h"

#include <string>

#include "engine/anim/Animator.h"  // the first character's death flag (NewFun1)
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/touch/TouchButton.h"  // the fire button's touch blocking
#include "engine/ui/Text.h"            // the warning message
#include "game/characters/scripts/Level22Work.h"
#include "game/characters/scripts/Level28Work.h"
#include "game/characters/scripts/Level3Work.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/StoredIndex.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

namespace {

// Where the event script of the guards' mission lives in its template.
constexpr std::string_view kLevel28ScriptObj = "Level_28_new(Clone)/script_obj";
// The failure volumes of the fleeing-robbers mission (children 0 and 1).
constexpr std::string_view kFailCubes = "Fail Cubes";
constexpr int kEnemyGunCount = 3;

}  // namespace

LevelAIScript* LevelAIScript::instance(App& app) {
  return app.statics<LevelAIScriptStatics>().instance.get();
}

// The stored index counts from 0 and the reactions from 1: index 4 schedules "Level5" at 0.01 s
// and Warn at 0.5 s. The reaction therefore writes its text before the panel is shown, and Warn
// still has the last word on it.
void LevelAIScript::start() {
  auto& statics = app().statics<LevelAIScriptStatics>();
  statics.instance = this;
  int level = stored::mission(app(), keys::level_num);
  Player = app().find_with_tag(tags::PlayerCube);
  // The first three missions get their reaction from shot resolution, once per give-away shot.
  if (level + 1 > kLastDirectMission + 1) invoke("Level" + std::to_string(level + 1), kLevelDelay);
  invoke("Warn", kWarnDelay);
  // Clearing the flag here cannot undo a hold of this run, because the reactions that set it are
  // scheduled and come later than this step.
  statics.FireButtonOnFlag = false;
}

// ---- shared steps ----

Text* LevelAIScript::message(const char* op) const {
  // Each link of the chain may be null, so a missing panel, holder or Text all end in the same
  // single log line; op only names the caller in it.
  GameObject* panel = WarningImage ? WarningImage->child(0) : nullptr;
  GameObject* holder = panel ? panel->child(kMessageChild) : nullptr;
  Text* text = holder ? holder->get_component<Text>() : nullptr;
  if (!text)
    log().error(
        std::string("LevelAIScript.") + op + " on \"" + game_object().path() +
        "\": WarningImage has no message text (child 1 of its first child); the warning is not written");
  return text;
}

void LevelAIScript::warn_text(std::string_view text, const char* op) {
  if (Text* t = message(op)) t->text = std::string(text);
}

void LevelAIScript::warn_red(std::string_view text, const char* op) {
  if (Text* t = message(op)) {
    t->text = std::string(text);
    t->color = Color::red();
  }
}

void LevelAIScript::Warn() {
  // The second mission shows no warning panel.
  if (app().prefs().get_int(keys::level_num) == 1) return;
  if (!WarningImage) {
    log().error("LevelAIScript.Warn on \"" + game_object().path() + "\": no WarningImage; nothing is shown");
    return;
  }
  WarningImage->set_active(true);
  // A first-time player is encouraged instead, in whatever colour the mission's reaction chose.
  if (app().prefs().get_int(keys::user) == 0) warn_text(kTryAgain, "Warn");
}

// Null has two meanings here: the controller is missing, which is logged, or the mission is
// already decided, which is silent. Callers ask when the failure is due and not when it is
// scheduled, so a win during the delay still counts.
GameStat* LevelAIScript::outcome(const char* op) const {
  GameObject* script = app().find(names::Veltor_Script);
  GameStat* stat = script ? script->get_component<GameStat>() : nullptr;
  if (!stat) {
    log().error(std::string("LevelAIScript.") + op +
                ": no GameStat on \"Veltor Script\"; the mission is not failed");
    return nullptr;
  }
  // A mission that a shot already failed, or that was won meanwhile, is not ended a second time.
  if (stat->flag_fail || stat->a == 1) return nullptr;
  return stat;
}

// The overlay is shown before the outcome is looked at, so only the FailFun3 call depends on the
// mission being undecided.
void LevelAIScript::Fail() {
  GameObject* panel = WarningImage ? WarningImage->child(0) : nullptr;
  if (GameObject* overlay = panel ? panel->child(kFailOverlayChild) : nullptr)
    overlay->set_active(true);
  else
    log().error("LevelAIScript.Fail on \"" + game_object().path() +
                "\": WarningImage has no overlay (child 2 of its first child)");
  if (GameStat* stat = outcome("Fail")) stat->FailFun3();
}

void LevelAIScript::Fail2() {
  // Tested when the step falls due, 0.1 s after Level6 scheduled it, so a value set in between
  // still cancels the failure.
  if (app().statics<GunStatics>().dummyVar != 0) return;
  if (GameStat* stat = outcome("Fail2")) stat->FailFun2();
}

GameObject* LevelAIScript::first_child_of(std::string_view name) const {
  GameObject* obj = app().find(name);
  return obj ? obj->child(0) : nullptr;
}

// A single flash: the flash child is switched off after 0.25 s and nothing switches it on again.
// Without a gun no OffMuzzle is scheduled either.
void LevelAIScript::OnMuzzle() {
  GameObject* flash = first_child_of(names::Enemy_Gun);
  if (!flash) {
    log().error("LevelAIScript.OnMuzzle: no \"Enemy Gun\" with a muzzle flash child");
    return;
  }
  flash->set_active(true);
  invoke("OffMuzzle", kMuzzleOnTime);
}

void LevelAIScript::OffMuzzle() {
  if (GameObject* flash = first_child_of(names::Enemy_Gun))
    flash->set_active(false);
  else
    log().error("LevelAIScript.OffMuzzle: no \"Enemy Gun\" with a muzzle flash child");
}

// Starts a repeating burst. This step and OffMuzzle1 schedule each other, 0.15 s lit and 1 s dark,
// so a cycle lasts 1.15 s and neither of them has a condition that ends it.
void LevelAIScript::OnMuzzle1() {
  // The guns are numbered from 1 to 3. One that is absent is skipped without a log line, and the
  // cycle goes on for the others.
  for (int i = 1; i <= kEnemyGunCount; ++i)
    if (GameObject* flash = first_child_of(names::Enemy_Gun_n(i))) flash->set_active(true);
  invoke("OffMuzzle1", kMuzzle1OnTime);
}

void LevelAIScript::OffMuzzle1() {
  for (int i = 1; i <= kEnemyGunCount; ++i)
    if (GameObject* flash = first_child_of(names::Enemy_Gun_n(i))) flash->set_active(false);
  invoke("OnMuzzle1", kMuzzle1OffTime);
}

// The two effects are independent: a character without an Animator is logged but still gets its
// child shown. Index 3 is the fourth child.
void LevelAIScript::NewFun1() {
  GameObject* first = first_child_of(names::Characters);
  if (!first) {
    log().error("LevelAIScript.NewFun1: no \"Characters\" with a first character");
    return;
  }
  if (auto* anim = first->get_component<Animator>())
    anim->set_bool("Die", true);
  else
    log().error("LevelAIScript.NewFun1: \"" + first->path() + "\" has no animation controller");
  if (GameObject* shown = first->child(kNewFun1Child))
    shown->set_active(true);
  else
    log().error("LevelAIScript.NewFun1: \"" + first->path() + "\" has no child 3 to show");
}

// ---- orders to everyone ----

namespace {

// The rule set is looked up for each order and not kept, so an order goes to whichever one is up
// at that moment. With none up, the order is dropped after one log line.
mission_initial_work* rules_for(Component& self, const char* order) {
  mission_initial_work* rules = mission_initial_work::instance(self.app());
  if (!rules)
    self.log().error(std::string("LevelAIScript: no mission rule set is up; the order ") + order +
                     " is not given");
  return rules;
}

}  // namespace

void LevelAIScript::run() {
  if (auto* r = rules_for(*this, "run_fun")) r->run_fun();
}
void LevelAIScript::panic() {
  if (auto* r = rules_for(*this, "panic_fun")) r->panic_fun();
}
void LevelAIScript::panic_enemies() {
  if (auto* r = rules_for(*this, "panic_fun_only_enemy")) r->panic_fun_only_enemy();
}
void LevelAIScript::shoot_at_player() {
  if (auto* r = rules_for(*this, "shoot_at_player_fun")) r->shoot_at_player_fun();
}
void LevelAIScript::shoot_at_player_with_swap() {
  if (auto* r = rules_for(*this, "shoot_at_player_fun_2")) r->shoot_at_player_fun_2();
}
void LevelAIScript::passive_enemies_die() {
  if (auto* r = rules_for(*this, "passive_enemy_death_fun")) r->passive_enemy_death_fun();
}

void LevelAIScript::hold_fire() {
  // The flag is raised even when FireButton is unset, because it is what other code has to
  // respect; hiding the button alone would not keep it hidden.
  app().statics<LevelAIScriptStatics>().FireButtonOnFlag = true;
  if (FireButton) FireButton->set_active(false);
}

// ---- per-mission reactions ----

bool LevelAIScript::direct_reaction(int level_num) {
  // Indexed by level_num, so 0 picks Level1 and 2 picks Level3. The constant sizes the table and
  // also tells the start step which missions not to schedule; raising it without adding an entry
  // here would leave a null method pointer to be called.
  static constexpr void (LevelAIScript::*kDirect[kLastDirectMission + 1])() = {
      &LevelAIScript::Level1, &LevelAIScript::Level2, &LevelAIScript::Level3};
  // False tells the caller that nothing was done; the bounds must be checked before the table is
  // read.
  if (level_num < 0 || level_num > kLastDirectMission) return false;
  (this->*kDirect[level_num])();
  return true;
}

void LevelAIScript::Level1() { panic(); }
void LevelAIScript::Level2() { panic(); }
void LevelAIScript::Level3() { panic(); }
void LevelAIScript::Level4() { run(); }

// The rooftop gunmen fire back and kill the player, unless the bullet camera already has the kill.
void LevelAIScript::Level5() {
  if (app().statics<GunStatics>().dummyVar != 0) return;
  // Leaves two seconds in which the gunmen fire and the warning shows, at 0.5 s, before the
  // failure lands at about 2.01 s after the start step. The fire control is held for that whole
  // time.
  invoke("Fail", kLevel5FailDelay);
  hold_fire();
  shoot_at_player();
  warn_red(kYouAreDead, "Level5");
}

// The kidnappers kill their hostages; the mission is lost unless a decisive shot came first.
void LevelAIScript::Level6() {
  // Read once, before the order to the enemies, so that the failure and the message always agree
  // even if Var1 changes in between. With a non-zero value the order is still given, but neither
  // of the two follows.
  bool undecided = app().statics<GunStatics>().Var1 == 0;
  if (undecided) invoke("Fail2", kLevel6Fail2Delay);
  if (FireButton)
    if (auto* button = FireButton->get_component<TouchButton>()) button->block_direct_touches = false;
  passive_enemies_die();
  if (undecided) warn_red(kHostageDead, "Level6");
}

void LevelAIScript::Level6_2() {}
// Mission index 6 still has this step scheduled; being empty, it leaves Warn as the only visible
// response.
void LevelAIScript::Level7() {}
void LevelAIScript::Level7_2() {}
void LevelAIScript::Level8() { run(); }

void LevelAIScript::Level9() {
  // Scheduled before the dummyVar test, so the second step comes even when the shooting and the
  // message are skipped; it then decides for itself by Var1.
  invoke("Level9_2", kLevel9SecondStepDelay);
  if (app().statics<GunStatics>().dummyVar != 0) return;
  shoot_at_player();
  warn_red(kYouWereSpotted, "Level9");
}

// Five seconds under fire: lost unless the last decisive shot was the winning kill.
void LevelAIScript::Level9_2() {
  if (app().statics<GunStatics>().Var1 == 4) return;
  // Counted from the start step, the failure lands at about 5.51 s: 0.01 for the reaction, 5 for
  // the second step and 0.5 here. Only in that last half second is the fire control held.
  invoke("Fail", kLevel9FailDelay);
  hold_fire();
}

void LevelAIScript::Level10() { run(); }
void LevelAIScript::Level11() { warn_red(kTargetNoticedYou, "Level11"); }

void LevelAIScript::Level12() {
  run();
  warn_red(kTargetNoticedYou, "Level12");
}

void LevelAIScript::Level13() {
  run();
  // The volumes are switched on only by this reaction. A missing parent or child is passed over
  // without a log line.
  if (GameObject* cubes = app().find(kFailCubes))
    for (int i = 0; i < 2; ++i)
      if (GameObject* cube = cubes->child(i)) cube->set_active(true);
}

void LevelAIScript::Level13_2() {}
void LevelAIScript::Level13_3() {}
void LevelAIScript::Level14() { run(); }
void LevelAIScript::Level14_2() {}
void LevelAIScript::Level15() { run(); }
void LevelAIScript::Level16() { run(); }

void LevelAIScript::Level17() {
  run();
  // Written with warn_text, so the message keeps the colour the panel already has instead of
  // turning red.
  warn_text(kTargetEscaped, "Level17");
}

void LevelAIScript::Level18() {
  panic_enemies();
  run();
  warn_red(kTargetNoticedYou, "Level18");
}

void LevelAIScript::Level19() {
  run();
  warn_red(kTryShootingTarget, "Level19");
}

void LevelAIScript::Level20() { run(); }
void LevelAIScript::Level21() { run(); }

// The bandit runs only once he has fallen from the car.
void LevelAIScript::Level22() {
  Level22Work* work = Level22Work::instance(app());
  if (!work) {
    log().error("LevelAIScript.Level22: no Level22Work is up; nobody runs");
    return;
  }
  // The state is read once per call; while he is still on the car no order is given, and this
  // method does not schedule another try.
  if (work->target_on_ground) run();
}

void LevelAIScript::Level23() { run(); }

void LevelAIScript::Level24() {
  run();
  warn_red(kTargetNoticedYou, "Level24");
}

void LevelAIScript::Level25() {
  run();
  panic();
  warn_red(kTargetNoticedYou, "Level25");
}

void LevelAIScript::Level26() {
  run();
  warn_red(kTargetNoticedYou, "Level26");
}

void LevelAIScript::Level27() {
  panic();
  shoot_at_player_with_swap();
  warn_red(kTargetNoticedYou, "Level27");
}

// The message is written whether or not the event script is found. Unlike Level5, this reaction
// neither schedules a failure nor holds the fire control.
void LevelAIScript::Level28() {
  GameObject* script_obj = app().find(kLevel28ScriptObj);
  if (Level28Work* work = script_obj ? script_obj->get_component<Level28Work>() : nullptr)
    work->DoAnimation();
  else
    log().error(
        "LevelAIScript.Level28: no Level28Work on \"Level_28_new(Clone)/script_obj\"; the guards do not "
        "fire");
  warn_red(kYouAreDead, "Level28");
}

void LevelAIScript::Level29() { warn_red(kTargetNoticedYou, "Level29"); }
void LevelAIScript::Level30() { warn_red(kTargetNoticedYou, "Level30"); }
void LevelAIScript::Level32() { run(); }

// The man after the dog's bag stops his walk and runs.
void LevelAIScript::Level33() {
  if (Level3Work* work = Level3Work::instance(app()))
    work->just_run = true;
  else
    log().error("LevelAIScript.Level33: no Level3Work is up; only the run order is given");
  run();
}

void LevelAIScript::Level37() { run(); }

// Steps are scheduled by string, so the names given here must stay equal to those passed to
// invoke.
void LevelAIScript::describe(ClassBuilder<LevelAIScript>& c) {
  using L = LevelAIScript;
  c.static_field("instance", &LevelAIScriptStatics::instance)
      .static_field("FireButtonOnFlag", &LevelAIScriptStatics::FireButtonOnFlag)
      .field("WarningImage", &L::WarningImage)
      .field("Player", &L::Player)
      .field("FireButton", &L::FireButton)
      .field("Dis1", &L::Dis1)
      .field("Dis2", &L::Dis2)
      .field("Dis3", &L::Dis3);
  // Warn, Fail, Fail2, OffMuzzle, OnMuzzle1 and OffMuzzle1 are scheduled by these names within the
  // class, so renaming one means changing its invoke call too.
  c.op("Warn", &L::Warn)
      .op("Fail", &L::Fail)
      .op("Fail2", &L::Fail2)
      .op("OnMuzzle", &L::OnMuzzle)
      .op("OffMuzzle", &L::OffMuzzle)
      .op("OnMuzzle1", &L::OnMuzzle1)
      .op("OffMuzzle1", &L::OffMuzzle1)
      .op("NewFun1", &L::NewFun1);
  // The start step builds these names from the mission number, so a search for "Level12" does not
  // lead to its caller. A new mission's reaction needs an entry here as well as a method.
  c.op("Level1", &L::Level1)
      .op("Level2", &L::Level2)
      .op("Level3", &L::Level3)
      .op("Level4", &L::Level4)
      .op("Level5", &L::Level5)
      .op("Level6", &L::Level6)
      .op("Level6_2", &L::Level6_2)
      .op("Level7", &L::Level7)
      .op("Level7_2", &L::Level7_2)
      .op("Level8", &L::Level8)
      .op("Level9", &L::Level9)
      .op("Level9_2", &L::Level9_2)
      .op("Level10", &L::Level10)
      .op("Level11", &L::Level11)
      .op("Level12", &L::Level12)
      .op("Level13", &L::Level13)
      .op("Level13_2", &L::Level13_2)
      .op("Level13_3", &L::Level13_3)
      .op("Level14", &L::Level14)
      .op("Level14_2", &L::Level14_2)
      .op("Level15", &L::Level15)
      .op("Level16", &L::Level16)
      .op("Level17", &L::Level17)
      .op("Level18", &L::Level18)
      .op("Level19", &L::Level19)
      .op("Level20", &L::Level20)
      .op("Level21", &L::Level21)
      .op("Level22", &L::Level22)
      .op("Level23", &L::Level23)
      .op("Level24", &L::Level24)
      .op("Level25", &L::Level25)
      .op("Level26", &L::Level26)
      .op("Level27", &L::Level27)
      .op("Level28", &L::Level28)
      .op("Level29", &L::Level29)
      .op("Level30", &L::Level30)
      .op("Level32", &L::Level32)
      .op("Level33", &L::Level33)
      .op("Level37", &L::Level37);
}

}  // namespace game
