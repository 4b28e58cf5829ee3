/*
 * Checks what a rifle hit does to the mission: the verdict in Var1, the stored scores, the
 * target's hp, and whether the level is alerted, failed or handed to the bullet camera. The
 * fixture builds the outcome, rules and rifle objects, and most tests then pass a hand-made hit
 * straight to ShotResolution. Two table suites cover single targets and groups of enemies,
 * followed by tests of single side effects. The last part fires through Gun::Shoot, which adds the
 * camera ray, the shot count and the bullet budget.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level17.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/Tags.h"
#include "game/mission/shot/ShotResolution.h"
#include "game/mission/shot/explosive_barrel.h"
#include "game/rules/mission_briefing_script.h"
#include "tests/game/mission/RifleTestScene.h"

namespace game::rifle_testing {
namespace {

using eng::GameObject;

// Mission rules for one table row, copied field by field by apply(). The defaults describe a
// mission without special demands.
struct Rules {
  bool headshot = false;
  int range = 0;
  bool running = false;
  bool score = false;
  int required = 0;
  bool specific = false;
  std::string char_name = "";
};

// One shot on one collider, and everything it should leave behind.
struct ShotCase {
  // Also becomes the generated test's name, so it must be unique within its suite and hold only
  // letters, digits and underscores.
  const char* label;
  const char* tag;
  // True gives the target the collider that counts as a head, whatever the tag; false makes the
  // hit a body hit.
  bool box;
  const char* name = "Target";
  Rules rules{};
  bool running_target = false;
  int hp = 100;
  // Copied to TotalEnemies; the default of 1 means that the target is the last enemy.
  int enemies = 1;
  int heads_before = 0;
  // Points scored before this shot, so a row can start just below a required score.
  int total_before = 0;
  // expected
  int var1 = 0;
  // Stored total after the shot, including total_before. Only hits on \"Criminal\" targets raise
  // it; the single targets score in the head or body key and leave this at 0.
  int total = 0;
  int head_score = 0;
  int body_score = 0;
  int heads = 0;
  int running_kills = 0;
  // A decisive shot leaves hp untouched, so rows with active = false expect the starting value
  // here.
  int hp_after = 100;
  bool failed = false;
  bool alerted = false;
  // False once the shot is decisive and the bullet camera takes over; a failed mission keeps it
  // true.
  bool active = true;
  // The group rows all expect a tracer. Among the single targets, decisive shots, innocents and
  // the helicopter leave none.
  bool tracer = false;
};

class ShotResolutionTest : public RifleScene {
 protected:
  // The rifle must be built before gun is used, and the closing step gives the new objects a frame
  // before the test body runs.
  void SetUp() override {
    build_outcome(1);
    build_rules();
    build_rifle();
    eng::GameObject& eye = app().create_object(std::string(names::FPSCamera));
    eye.set_tag(std::string(tags::MainCamera));
    camera = &eye.add_component<eng::Camera>();
    // The same camera serves as the tagged main camera and as the rifle's view camera, which a
    // decisive shot switches off.
    gun->NormalCamera = camera;
    gun->Bullets = {"templates/tracer"};
    step();
  }

  // Writes all seven rules, including the defaults, so a row never depends on what build_rules()
  // left behind.
  void apply(const Rules& r) {
    rules->headshot = r.headshot;
    rules->head_shot_range = r.range;
    rules->running_killing = r.running;
    rules->score_based_level_check = r.score;
    rules->score_required_val = r.required;
    rules->head_shot_char_specfic = r.specific;
    rules->head_shot_char_name = r.char_name;
  }

  // Skips Gun::Shoot: no ray is cast, no shot is counted, and the rifle's state cannot refuse the
  // hit. Each call makes a new ShotResolution, so whatever carries over between two hits lives in
  // the gun, the statics, the prefs or the scene.
  void resolve(GameObject& target) { ShotResolution(*gun).resolve(hit_on(target)); }

  eng::Camera* camera = nullptr;
};

// Found by GoogleTest through the argument's type, so failures print the label instead of the raw
// bytes of the struct.
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.label; }

class ShotTable : public ShotResolutionTest, public ::testing::WithParamInterface<ShotCase> {};

// Runs one row: rules and counters first, as the verdict depends on them, then a single hit, then
// every expected result. No step follows the hit, so the checks see only what happens within the
// shot itself.
TEST_P(ShotTable, ClassifiesScoresAndDecides) {
  const ShotCase& c = GetParam();
  apply(c.rules);
  counter->TotalEnemies = c.enemies;
  statics().HeadshotCounter = c.heads_before;
  // The running total is held both in the gun and in the prefs; both get the same start, so 600
  // plus a body hit must read 700 afterwards.
  gun->total_score = c.total_before;
  prefs().set_int(keys::total_score, c.total_before);
  GameObject& target = person(c.name, c.tag, c.box, c.hp, c.running_target);

  resolve(target);

  EXPECT_EQ(statics().Var1, c.var1);
  EXPECT_EQ(prefs().get_int(keys::total_score), c.total);
  EXPECT_EQ(prefs().get_int(keys::head_shot_score), c.head_score);
  EXPECT_EQ(prefs().get_int(keys::body_shot_score), c.body_score);
  EXPECT_EQ(statics().HeadshotCounter, c.heads);
  EXPECT_EQ(statics().running_killing_counter, c.running_kills);
  EXPECT_EQ(hp_of(target), c.hp_after);
  EXPECT_EQ(failed(), c.failed);
  EXPECT_EQ(alerted(), c.alerted);
  EXPECT_EQ(statics().Active, c.active);
  // A decisive kill hands over to the bullet camera; every other outcome leaves it waiting.
  EXPECT_EQ(statics().dummyVar, c.active ? 0 : 1);
  // The button stays only while shooting may go on: a decisive shot hides it, and so does verdict
  // 2, even for the helicopter, where the mission itself has not failed.
  EXPECT_EQ(fire_button->active_self(), c.active && c.var1 != 2);
  EXPECT_EQ(count_named("tracer(Clone)"), c.tracer ? 1u : 0u);
}

const Rules kRunning{.running = true};
// The range is the number of head shots needed: with 1 the first head is enough, with 2 a first
// head on the last enemy fails the mission.
const Rules kHeadshot1{.headshot = true, .range = 1};
const Rules kHeadshot2{.headshot = true, .range = 2};
const Rules kScore700{.score = true, .required = 700};

// Targets that decide the mission with one hit, and things that are no target at all. Verdict 1 is
// a decisive hit, 2 ends the shooting without success, and 0 is a miss. The box collider outweighs
// the tag, so even a lamp or an innocent hit there scores 200 as a head. Names matter for the
// alarm: \"Wall\" and \"Lamp\" raise it, \"RTyre\" and \"Head\" do not.
INSTANTIATE_TEST_SUITE_P(
    SingleTargets, ShotTable,
    ::testing::Values(
        ShotCase{.label = "head",
                 .tag = "floor",
                 .box = true,
                 .var1 = 1,
                 .head_score = 200,
                 .heads = 1,
                 .active = false},
        ShotCase{.label = "head_running_kill",
                 .tag = "floor",
                 .box = true,
                 .rules = kRunning,
                 .running_target = true,
                 .var1 = 1,
                 .head_score = 200,
                 .heads = 1,
                 .running_kills = 1,
                 .active = false},
        // The walking target of a running-kill mission fails without a head shot being counted.
        ShotCase{.label = "head_running_mission_walking",
                 .tag = "floor",
                 .box = true,
                 .rules = kRunning,
                 .var1 = 2,
                 .hp_after = 0,
                 .failed = true,
                 .alerted = true,
                 .tracer = true},
        ShotCase{
            .label = "body", .tag = "floor", .box = false, .var1 = 1, .body_score = 100, .active = false},
        ShotCase{.label = "body_running_kill",
                 .tag = "floor",
                 .box = false,
                 .rules = kRunning,
                 .running_target = true,
                 .var1 = 1,
                 .body_score = 100,
                 .running_kills = 1,
                 .active = false},
        ShotCase{.label = "body_running_mission_walking",
                 .tag = "floor",
                 .box = false,
                 .rules = kRunning,
                 .var1 = 2,
                 .body_score = 100,
                 .hp_after = 0,
                 .failed = true,
                 .alerted = true,
                 .tracer = true},
        // A body hit in a head-shot mission fails and still scores its 100 body points.
        ShotCase{.label = "body_headshot_mission",
                 .tag = "floor",
                 .box = false,
                 .rules = kHeadshot1,
                 .var1 = 2,
                 .body_score = 100,
                 .hp_after = 0,
                 .failed = true,
                 .alerted = true,
                 .tracer = true},
        ShotCase{.label = "innocent_body",
                 .tag = "floor1",
                 .box = false,
                 .var1 = 2,
                 .hp_after = 0,
                 .failed = true,
                 .alerted = true,
                 .active = true},
        ShotCase{.label = "innocent_head_counts_as_target_head",
                 .tag = "floor1",
                 .box = true,
                 .var1 = 1,
                 .head_score = 200,
                 .heads = 1,
                 .active = false},
        // The helicopter ends the shooting and alerts the level without failing the mission itself.
        ShotCase{
            .label = "helicopter", .tag = "heli", .box = false, .var1 = 2, .hp_after = 0, .alerted = true},
        ShotCase{.label = "helicopter_box",
                 .tag = "heli",
                 .box = true,
                 .var1 = 1,
                 .head_score = 200,
                 .heads = 1,
                 .alerted = true,
                 .active = false},
        ShotCase{.label = "wall",
                 .tag = "Untagged",
                 .box = false,
                 .name = "Wall",
                 .alerted = true,
                 .tracer = true},
        ShotCase{
            .label = "tyre_alerts_nobody", .tag = "Untagged", .box = false, .name = "RTyre", .tracer = true},
        ShotCase{.label = "harmless_character", .tag = "floor2", .box = false, .tracer = true},
        ShotCase{.label = "lamp_box_is_a_head",
                 .tag = "Untagged",
                 .box = true,
                 .name = "Lamp",
                 .var1 = 1,
                 .head_score = 200,
                 .heads = 1,
                 .alerted = true,
                 .active = false},
        ShotCase{.label = "head_named_head_alerts_nobody",
                 .tag = "Untagged",
                 .box = true,
                 .name = "Head",
                 .var1 = 1,
                 .head_score = 200,
                 .heads = 1,
                 .active = false}),
    [](const auto& info) { return std::string(info.param.label); });

// Enemies that are counted and can take more than one hit. Verdict 5 lets the mission go on, 4 is
// a decisive hit on the last enemy, 1 is a win through the running or score rule, and 2 is a
// failure. A head hit that is not decisive takes 201, so 200 hp becomes -1 and 250 becomes 49; the
// latter survives although it is the last enemy. Decisive hits leave hp as it was.
INSTANTIATE_TEST_SUITE_P(
    GroupRules, ShotTable,
    ::testing::Values(
        // Two left: a body hit at 200 leaves 100, a head hit takes 201.
        ShotCase{.label = "body_two_left",
                 .tag = "Criminal",
                 .box = false,
                 .hp = 200,
                 .enemies = 2,
                 .var1 = 5,
                 .total = 100,
                 .body_score = 100,
                 .hp_after = 100,
                 .tracer = true},
        ShotCase{.label = "head_two_left",
                 .tag = "Criminal",
                 .box = true,
                 .hp = 200,
                 .enemies = 2,
                 .var1 = 5,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .hp_after = -1,
                 .tracer = true},
        ShotCase{.label = "body_two_left_last_life",
                 .tag = "Criminal",
                 .box = false,
                 .hp = 100,
                 .enemies = 2,
                 .var1 = 5,
                 .total = 100,
                 .body_score = 100,
                 .hp_after = 0,
                 .tracer = true},
        ShotCase{.label = "head_last_enemy_above_200",
                 .tag = "Criminal",
                 .box = true,
                 .hp = 250,
                 .var1 = 5,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .hp_after = 49,
                 .tracer = true},
        // The last enemy at 200 survives one body hit and falls to the next.
        ShotCase{.label = "body_last_enemy_at_200",
                 .tag = "Criminal",
                 .box = false,
                 .hp = 200,
                 .var1 = 5,
                 .total = 100,
                 .body_score = 100,
                 .hp_after = 100,
                 .tracer = true},
        ShotCase{.label = "body_last_enemy_at_100",
                 .tag = "Criminal",
                 .box = false,
                 .hp = 100,
                 .var1 = 4,
                 .total = 100,
                 .body_score = 100,
                 .active = false,
                 .tracer = true},
        ShotCase{.label = "head_last_enemy",
                 .tag = "Criminal",
                 .box = true,
                 .hp = 200,
                 .var1 = 4,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .hp_after = 200,
                 .active = false,
                 .tracer = true},
        ShotCase{.label = "head_last_enemy_running",
                 .tag = "Criminal",
                 .box = true,
                 .rules = kRunning,
                 .running_target = true,
                 .hp = 200,
                 .var1 = 1,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .running_kills = 1,
                 .hp_after = 200,
                 .active = false,
                 .tracer = true},
        ShotCase{.label = "head_last_enemy_walking",
                 .tag = "Criminal",
                 .box = true,
                 .rules = kRunning,
                 .hp = 200,
                 .var1 = 2,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .hp_after = 100,
                 .failed = true,
                 .alerted = true,
                 .tracer = true},
        ShotCase{.label = "headshot_mission_too_few_heads",
                 .tag = "Criminal",
                 .box = true,
                 .rules = kHeadshot2,
                 .hp = 200,
                 .var1 = 2,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .hp_after = 0,
                 .failed = true,
                 .alerted = true,
                 .tracer = true},
        ShotCase{.label = "headshot_mission_enough_heads",
                 .tag = "Criminal",
                 .box = true,
                 .rules = kHeadshot1,
                 .hp = 200,
                 .var1 = 4,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .hp_after = 200,
                 .active = false,
                 .tracer = true},
        ShotCase{.label = "headshot_mission_body_after_enough_heads",
                 .tag = "Criminal",
                 .box = false,
                 .rules = kHeadshot1,
                 .hp = 100,
                 .heads_before = 1,
                 .var1 = 4,
                 .total = 100,
                 .body_score = 100,
                 .heads = 1,
                 .active = false,
                 .tracer = true},
        ShotCase{.label = "named_target_hit",
                 .tag = "Criminal",
                 .box = true,
                 .name = "Boss",
                 .rules = {.headshot = true, .range = 1, .specific = true, .char_name = "Boss"},
                 .hp = 200,
                 .var1 = 4,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .hp_after = 200,
                 .active = false,
                 .tracer = true},
        ShotCase{.label = "named_target_missed",
                 .tag = "Criminal",
                 .box = true,
                 .name = "Goon",
                 .rules = {.headshot = true, .range = 1, .specific = true, .char_name = "Boss"},
                 .hp = 200,
                 .var1 = 2,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .hp_after = 100,
                 .failed = true,
                 .alerted = true,
                 .tracer = true},
        ShotCase{.label = "headshot_and_running",
                 .tag = "Criminal",
                 .box = true,
                 .rules = {.headshot = true, .range = 1, .running = true},
                 .running_target = true,
                 .hp = 200,
                 .var1 = 1,
                 .total = 200,
                 .head_score = 200,
                 .heads = 1,
                 .running_kills = 1,
                 .hp_after = 200,
                 .active = false,
                 .tracer = true},
        // A score mission fails on the last life below the score and wins at it, even before the last enemy.
        ShotCase{.label = "score_last_life_short",
                 .tag = "Criminal",
                 .box = false,
                 .rules = kScore700,
                 .hp = 200,
                 .var1 = 2,
                 .total = 100,
                 .body_score = 100,
                 .hp_after = 0,
                 .failed = true,
                 .alerted = true,
                 .tracer = true},
        ShotCase{.label = "score_last_life_reached",
                 .tag = "Criminal",
                 .box = false,
                 .rules = kScore700,
                 .hp = 200,
                 .total_before = 600,
                 .var1 = 1,
                 .total = 700,
                 .body_score = 100,
                 .hp_after = 200,
                 .active = false,
                 .tracer = true},
        ShotCase{.label = "score_reached_before_last_enemy",
                 .tag = "Criminal",
                 .box = false,
                 .rules = kScore700,
                 .hp = 200,
                 .enemies = 3,
                 .total_before = 600,
                 .var1 = 1,
                 .total = 700,
                 .body_score = 100,
                 .hp_after = 200,
                 .active = false,
                 .tracer = true},
        ShotCase{.label = "score_short_before_last_enemy",
                 .tag = "Criminal",
                 .box = false,
                 .rules = kScore700,
                 .hp = 200,
                 .enemies = 3,
                 .var1 = 5,
                 .total = 100,
                 .body_score = 100,
                 .hp_after = 100,
                 .tracer = true}),
    [](const auto& info) { return std::string(info.param.label); });

// Two enemies remain and the target keeps 100 of its 200 hp, so the hit cannot end the mission.
TEST_F(ShotResolutionTest, GroupHitThatDoesNotEndTheMissionGivesTheRifleBack) {
  counter->TotalEnemies = 2;
  // Set by hand to the value a handover leaves, so the 0 below must come from the hit itself.
  statics().dummyVar = 1;
  GameObject& enemy = person("Criminal 1", "Criminal", false, 200);
  eng::Animator& animator = enemy.add_component<eng::Animator>();
  resolve(enemy);
  EXPECT_EQ(statics().dummyVar, 0);
  EXPECT_TRUE(statics().Active);
  EXPECT_TRUE(animator.get_bool("Drunk"));
}

// The badge starts hidden and is checked at about 1.4 and 1.6 seconds, on either side of the
// moment it should vanish.
TEST_F(ShotResolutionTest, GroupHeadHitShowsTheBadgeForOneAndAHalfSeconds) {
  eng::GameObject& badge = app().create_object("Headshot");
  badge.set_active(false);
  gun->HeadshotImage = &badge;
  counter->TotalEnemies = 2;
  resolve(person("Criminal 1", "Criminal", true, 200));
  step();
  EXPECT_TRUE(badge.active_self());
  run_game_time(1.4);
  EXPECT_TRUE(badge.active_self());
  run_game_time(0.2);
  EXPECT_FALSE(badge.active_self());
}

// The gun remembers the name of the enemy hit in the head even when it is not the required one,
// while the stored key waits for a match. With three enemies counted and 400 hp less 201 leaving
// 199, neither shot decides the mission, so the second can follow the first.
TEST_F(ShotResolutionTest, NamedHeadWritesThePersonKeyOnlyWhenItIsTheRequiredOne) {
  rules->head_shot_char_name = "Boss";
  counter->TotalEnemies = 3;
  prefs().set_string(keys::person, "");
  resolve(person("Goon", "Criminal", true, 400));
  EXPECT_EQ(prefs().get_string(keys::person), "");
  EXPECT_EQ(gun->head_shot_person_name, "Goon");
  resolve(person("Boss", "Criminal", true, 400));
  EXPECT_EQ(prefs().get_string(keys::person), "Boss");
}

// A hit on one criminal makes the other one armed: it turns to the player's cube, starts its
// shooting animation, and the gun is moved to its place with the flash switched on.
TEST_F(ShotResolutionTest, HitOnFatCriminalArmsBlackCriminal) {
  counter->TotalEnemies = 2;
  GameObject& fat = person(std::string(names::Fat_Criminal), "Criminal", false, 200);
  GameObject& black = person(std::string(names::Black_Criminal), "Criminal", false, 200);
  black.set_position({5, 0, 0});
  eng::Animator& black_anim = black.add_component<eng::Animator>();
  GameObject& aim = app().create_object("Aim");
  aim.set_tag(std::string(tags::PlayerCube));
  aim.set_position({5, 0, 10});
  // The gun and its pose object are paired by number, so both names must use the same one.
  GameObject& weapon = app().create_object(names::Enemy_Gun_n(3));
  GameObject& flash = app().create_object("Flash", &weapon);
  flash.set_active(false);
  GameObject& pose = app().create_object(names::Gun_Pos_n(3));
  pose.set_position({1, 2, 3});
  pose.set_euler_angles({0, 90, 0});

  resolve(fat);

  EXPECT_TRUE(black_anim.get_bool("Shoot"));
  // The cube stands 10 units along +z from this criminal at the same x, so facing it gives a
  // forward z of 1.
  EXPECT_NEAR(black.forward().z, 1, 1e-4f);
  EXPECT_NEAR(distance(weapon.position(), {1, 2, 3}), 0, 1e-4f);
  EXPECT_NEAR(weapon.euler_angles().y, 90, 1e-3f);
  EXPECT_TRUE(flash.active_self());
}

// Everything is checked straight after resolve(), with no step between, because a head shot hands
// over within the call.
TEST_F(ShotResolutionTest, DecisiveHeadShotHandsOverAtOnceAndOnlyOnce) {
  gun->my_Bullet = {"templates/cam_bullet"};
  GameObject& muzzle = app().create_object("Muzzle");
  muzzle.set_position({0, 1, 2});
  gun->BulletInstantiatePoint = &muzzle;
  GameObject& marker = app().create_object("Love");
  gun->go = &marker;
  GameObject& target = person("Target", "floor", true);
  target.set_position({0, 2, 30});

  resolve(target);

  // Handed over within the shot: the bullet is out and the view camera is off.
  EXPECT_EQ(count_named("cam_bullet(Clone)"), 1u);
  EXPECT_FALSE(camera->enabled());
  // The marker becomes a child of the target and sits at its position, so it follows the target
  // from then on.
  EXPECT_EQ(marker.parent(), &target);
  EXPECT_NEAR(distance(marker.position(), target.position()), 0, 1e-4f);
  EXPECT_EQ(gun->MyEnemy.get(), &target);
  EXPECT_FALSE(scope->active_self());
  EXPECT_FALSE(slider_obj->active_self());
  EXPECT_FALSE(touch_canvas->enabled());
  EXPECT_EQ(gun->a, 1);
  // Gives any handover still scheduled time to run; a second bullet would show up in the count.
  run_game_time(0.2);
  EXPECT_EQ(count_named("cam_bullet(Clone)"), 1u);
}

// Unlike a head shot, a body shot only schedules the handover: no bullet exists when resolve()
// returns, and one does after the next step.
TEST_F(ShotResolutionTest, DecisiveBodyShotHandsOverOnTheNextScheduledStep) {
  gun->my_Bullet = {"templates/cam_bullet"};
  GameObject& muzzle = app().create_object("Muzzle");
  gun->BulletInstantiatePoint = &muzzle;
  resolve(person("Target", "floor", false));
  EXPECT_EQ(count_named("cam_bullet(Clone)"), 0u);
  step();
  EXPECT_EQ(count_named("cam_bullet(Clone)"), 1u);
}

// The victim's object name is kept in the statics, and the fail flag is set within the same call.
TEST_F(ShotResolutionTest, InnocentHitRecordsItsName) {
  resolve(person("Old Lady", "floor1", false));
  EXPECT_EQ(statics().InnocentName, "Old Lady");
  EXPECT_EQ(stat->flag_fail, true);
}

// Only the first two children are switched off, in the order they were created; the third stays
// active.
TEST_F(ShotResolutionTest, InnocentHitInMissionThirtyStopsTheRunningPaths) {
  prefs().set_int(keys::level_num, 30);
  GameObject& paths = app().create_object(std::string(names::Paths_Run));
  GameObject* kids[3] = {&app().create_object("A", &paths), &app().create_object("B", &paths),
                         &app().create_object("C", &paths)};
  resolve(person("Innocent", "floor1", false));
  EXPECT_FALSE(kids[0]->active_self());
  EXPECT_FALSE(kids[1]->active_self());
  EXPECT_TRUE(kids[2]->active_self());
}

// The walker is listed in all_humans and allowed to run, so the hit on somebody else can set it
// running. Mission number 0 is set before the shot because the reaction depends on it.
TEST_F(ShotResolutionTest, InnocentHitInTheTutorialMakesEveryoneRun) {
  prefs().set_int(keys::level_num, 0);
  GameObject& runner = person("Walker", "floor2", false);
  runner.get_component<Behaviour_AI>()->can_run = true;
  rules->all_humans.emplace_back(&runner);
  resolve(person("Innocent", "floor1", false));
  EXPECT_TRUE(runner.get_component<Behaviour_AI>()->run);
}

// One mission number and whether a miss there frightens the bystanders.
struct MissCase {
  int level;
  // The first three missions react at once: their people panic.
  bool panic;
};

void PrintTo(const MissCase& c, std::ostream* os) { *os << "level_num " << c.level; }

class MissReactions : public ShotResolutionTest, public ::testing::WithParamInterface<MissCase> {};

// A hit on a wall alerts the level in each listed mission, but only the early ones make the
// bystander nervous. The bystander gets the scare flag, an animator and a place in all_humans in
// every case, so the mission number alone decides the result.
TEST_P(MissReactions, AlertTheLevelAndCallItsFirstMissionReactions) {
  prefs().set_int(keys::level_num, GetParam().level);
  GameObject& bystander = person("Bystander", "floor2", false);
  auto& anim = bystander.add_component<eng::Animator>();
  bystander.get_component<Behaviour_AI>()->can_getscared = true;
  bystander.get_component<Behaviour_AI>()->anim = &anim;
  rules->all_humans.emplace_back(&bystander);
  resolve(person("Wall", "Untagged", false));
  EXPECT_TRUE(alerted());
  EXPECT_EQ(anim.get_bool("Nervous"), GetParam().panic);
}

// Covers each of the three panicking missions, with 5 standing for the later ones.
INSTANTIATE_TEST_SUITE_P(ByMission, MissReactions,
                         ::testing::Values(MissCase{0, true}, MissCase{1, true}, MissCase{2, true},
                                           MissCase{5, false}));

// The shot without the rule comes first, because the picture is still hidden then; after the
// second shot the same check could no longer tell the two apart.
TEST_F(ShotResolutionTest, MissShowsTheBulletLostPictureOnlyWhereTheMissionAsksForIt) {
  GameObject& brief = app().create_object("Briefing");
  mission_briefing_script& briefing = brief.add_component<mission_briefing_script>();
  GameObject& picture = app().create_object("BulletLost");
  picture.set_active(false);
  briefing.bullet_lost_img = &picture;
  resolve(person("Wall", "Untagged", false));
  EXPECT_FALSE(picture.active_self());
  rules->show_bullet_lost_img = true;
  resolve(person("Wall 2", "Untagged", false));
  EXPECT_TRUE(picture.active_self());
}

TEST_F(ShotResolutionTest, RealCarStartsItsLevelSequence) {
  GameObject& level = app().create_object(std::string(names::Level_17_new_Clone));
  Level17& sequence = level.add_component<Level17>();
  // Starts disabled so that only the hit on the car can account for its being enabled.
  sequence.set_enabled(false);
  resolve(person(std::string(names::Real_Car), "Untagged", false));
  EXPECT_TRUE(sequence.enabled());
}

// Only the barrel is hit. Near, at x = 2, must lose all 100 hp to the blast, while Far, at x = 20,
// must lose none.
TEST_F(ShotResolutionTest, BarrelBlastHurtsEveryoneNearAndAlertsTheLevel) {
  GameObject& barrel = person("Barrel", "barrel", false);
  barrel.add_component<explosive_barrel>();
  GameObject& near = person("Near", "floor2", false);
  near.set_position({2, 0, 0});
  GameObject& far = person("Far", "floor2", false);
  far.set_position({20, 0, 0});
  // Gives the barrel's component a frame before the hit reaches it.
  step();
  resolve(barrel);
  EXPECT_EQ(hp_of(near), 0);
  EXPECT_EQ(hp_of(far), 100);
  EXPECT_TRUE(alerted());
}

// Shots through the rifle: the ray from the centre of the main camera, a semi-automatic action so
// that every press is accepted.
class RifleShots : public ShotResolutionTest {
 protected:
  // The base set-up must run first, since it creates the gun. A clip of 100 is far more than the
  // few shots any of these tests fires.
  void SetUp() override {
    ShotResolutionTest::SetUp();
    gun->SemiAuto = true;
    gun->Clip = 100;
    run_game_time(1);
  }
  // Places the target on the z axis in front of the camera, where the centre ray passes. Callers
  // run a step after placing it and before the shot.
  GameObject& ahead(const std::string& name, const std::string& tag, bool box, float z = 10) {
    GameObject& obj = person(name, tag, box);
    obj.set_position({0, 0, z});
    return obj;
  }
};

// The shot is counted although the ray finds nothing; with no hit to resolve, the verdict stays 0
// and the level stays calm.
TEST_F(RifleShots, RayThatHitsNothingSpawnsNoTracerAndAlertsNobody) {
  gun->Shoot();
  EXPECT_EQ(gun->bullets_fired, 1);
  EXPECT_EQ(count_named("tracer(Clone)"), 0u);
  EXPECT_FALSE(alerted());
  EXPECT_EQ(statics().Var1, 0);
}

TEST_F(RifleShots, RayFromTheViewCentreFindsTheHeadCollider) {
  // Stands behind the head on the same ray, at 30 against 10. If the farther collider were taken,
  // the wall would alert the level and the last check would fail.
  ahead("Wall", "Untagged", false, 30);
  GameObject& head = ahead("Head", "floor", true, 10);
  step();
  gun->Shoot();
  EXPECT_EQ(statics().Var1, 1);
  EXPECT_EQ(gun->MyEnemy.get(), &head);
  EXPECT_FALSE(alerted());
}

// With the template emptied, Shoot gives up before counting the shot, even with a target straight
// ahead.
TEST_F(RifleShots, NoShotWithoutTheBulletsTemplate) {
  gun->Bullets = {};
  ahead("Target", "floor", false);
  step();
  gun->Shoot();
  EXPECT_EQ(gun->bullets_fired, 0);
  EXPECT_EQ(statics().Var1, 0);
}

// State around the fourth shot: enemies still counted, whether the rifle is active by then, and
// whether the mission must fail.
struct BudgetCase {
  const char* label;
  int enemies;
  bool active;
  bool fails_on_fourth;
};

void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.label; }

class BulletBudget : public RifleShots, public ::testing::WithParamInterface<BudgetCase> {};

// Every shot goes into a wall, so the number of enemies never changes and only the budget can fail
// the mission. Shots one to three must pass; the fourth uses up the budget of four and fails only
// if enemies remain and the rifle is still active.
TEST_P(BulletBudget, FourthShotOfABudgetOfFourFailsWhileEnemiesRemain) {
  rules->bullet_check = true;
  rules->bullets_check_number = 4;
  counter->TotalEnemies = GetParam().enemies;
  ahead("Wall", "Untagged", false);
  step();
  for (int shot = 1; shot <= 3; ++shot) {
    gun->Shoot();
    EXPECT_NE(statics().Var1, 2) << "shot " << shot;
  }
  EXPECT_FALSE(failed());
  // Changed only now, so the first three shots are fired with an active rifle in every case.
  statics().Active = GetParam().active;
  gun->Shoot();
  EXPECT_EQ(failed(), GetParam().fails_on_fourth);
  EXPECT_EQ(statics().Var1 == 2, GetParam().fails_on_fourth);
  if (GetParam().fails_on_fourth) {
    EXPECT_FALSE(fire_button->active_self());
    EXPECT_FALSE(slider_obj->active_self());
    EXPECT_TRUE(alerted());
  }
}

// The last two rows each take away one condition for failing: no enemies left, or a rifle that is
// no longer active.
INSTANTIATE_TEST_SUITE_P(EnemiesAndRifle, BulletBudget,
                         ::testing::Values(BudgetCase{"enemies_left", 2, true, true},
                                           BudgetCase{"no_enemy_left", 0, true, false},
                                           BudgetCase{"rifle_already_down", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The count already stands at the limit and the cooldown refuses the press. The count stays at 4,
// yet the mission fails, so the budget check does not depend on a bullet leaving the gun.
TEST_F(RifleShots, BudgetIsCheckedEvenWhenThePressIsRefused) {
  rules->bullet_check = true;
  rules->bullets_check_number = 4;
  counter->TotalEnemies = 1;
  gun->bullets_fired = 4;
  gun->gunState = Gun::kCooldown;
  gun->Shoot();
  EXPECT_EQ(gun->bullets_fired, 4);
  EXPECT_TRUE(failed());
}

TEST_F(RifleShots, FailedMissionTakesNoFurtherShot) {
  ahead("Innocent", "floor1", false);
  step();
  gun->Shoot();
  // An assertion that stops the test, because the second shot proves nothing unless the first one
  // failed the mission.
  ASSERT_EQ(statics().Var1, 2);
  int fired = gun->bullets_fired;
  gun->Shoot();
  EXPECT_EQ(gun->bullets_fired, fired);
}

// Fails the mission with no shot at all and must leave the same traces as a failed shot: verdict
// 2, alarm raised, fire button and slider hidden.
TEST_F(ShotResolutionTest, ForcedFailureFromALevelScript) {
  gun->failed_by_any_mean();
  EXPECT_EQ(statics().Var1, 2);
  EXPECT_TRUE(failed());
  EXPECT_FALSE(fire_button->active_self());
  EXPECT_FALSE(slider_obj->active_self());
  EXPECT_TRUE(alerted());
}

// The first call finds neither criminal and must change nothing; the second differs only in that
// one of them now exists. The order matters, as the flag has to be seen clear before it is set.
TEST_F(ShotResolutionTest, DeadFailureOnlyWhileOneOfTheTwoCriminalsIsThere) {
  gun->DeadFailure();
  EXPECT_FALSE(stat->flag_fail);
  app().create_object(std::string(names::Black_Criminal));
  gun->DeadFailure();
  EXPECT_TRUE(stat->flag_fail);
}

}  // namespace
}  // namespace game::rifle_testing
