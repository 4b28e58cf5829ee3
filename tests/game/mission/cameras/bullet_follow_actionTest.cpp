/*
 * Follows a bullet from its slow-motion launch to the strike and checks what it changes around it:
 * clock, camera, displayed gun, bystanders, damage and the fallen body. build_mission() has to run
 * before spawn_bullet(), because the bullet picks up its marker while it is being spawned. Some
 * tests then let the flight run by itself, while others call on_trigger_enter or CameraGlide
 * directly to look at one decision. Delayed effects are checked on the game clock, just before and
 * just after they are due.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Visual.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/tween/RotationTween.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/mission/cameras/CameraShake.h"
#include "game/mission/cameras/bullet_follow_action.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/shot/DamageManager.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class bullet_follow_actionTest : public DamageScene {
 protected:
  bullet_follow_actionTest() { registry().add<Gun>("Gun"); }

  // The mission around the flight: rule set with one bystander, the script object with the enemy
  // counter and its sound, the rifle's view camera, the bike, and the target with the marker on it.
  void build_mission(int mission_index, Vec3 target_pos = {0, 0, 50}) {
    // Both mission keys get the same index, counted from zero. Gun index 1 decides which gun and
    // muzzle flash the launch test expects.
    app().prefs().set_int(keys::level_num, mission_index);
    app().prefs().set_int(keys::level_num1, mission_index);
    app().prefs().set_int(keys::gun, 1);

    GameObject& walker = app().create_object("Walker");
    walker.set_position({20, 0, 20});
    walker.add_component<NavAgent>();
    anim = &walker.add_component<Animator>();
    bystander = &walker.add_component<Behaviour_AI>();
    bystander->anim = anim;
    // Both permissions are granted, so a bystander who stays put or stays calm does so because of
    // the mission's reaction and not for lack of permission.
    bystander->can_run = true;
    bystander->can_getscared = true;
    walker.add_component<DamageManager>();
    rules = &app().create_object("Mission").add_component<mission_initial_work>();
    rules->all_humans = {&walker};

    GameObject& script = app().create_object("Veltor Script");
    counter = &script.add_component<EnemyCounter>();
    counter->set_enabled(false);
    counter->TotalEnemies = 1;
    script_sound = &script.add_component<AudioSource>();
    // Starts off so that the later check can tell that the strike turned it on.
    script_sound->set_enabled(false);
    gun_view = &app().create_object("GunView").add_component<Camera>();
    GameObject& bike = app().create_object("SportBike");
    bike_fall = &bike.add_component<RotationTween>();
    bike_fall->set_enabled(false);

    target = &character("Target", target_pos);
    target->deadbody = {{"templates/dead_a"}};
    GameObject* head_bone = target->game_object().find("Hips/Spine/Head");
    // Here this tag marks the target's own body parts: a strike on it counts as hitting the
    // target, as the strike table shows.
    head_bone->set_tag(std::string(tags::floor));
    auto& head_box = head_bone->add_component<BoxCollider>();
    head_box.size = {0.3f, 0.3f, 0.3f};
    head = &head_box;
    GameObject* hips = target->game_object().find("Hips");
    hips->set_tag(std::string(tags::floor));
    auto& body_capsule = hips->add_component<CapsuleCollider>();
    body_capsule.radius = 0.3f;
    body = &body_capsule;
    marker = &app().create_object("go", hips);
    marker->set_tag(std::string(tags::love));
    // An offset of 0.3 towards the shooter equals the capsule's radius, so the marker lies on the
    // front of the body and the bullet arrives as it makes contact.
    marker->set_position(hips->position() + Vec3{0, 0, -0.3f});
  }

  // The bullet template's layout: model (three mesh parts and a sound), trail, spare, impact, the
  // gun models, and the camera that rides along.
  bullet_follow_action& spawn_bullet(Vec3 pos) {
    GameObject& b = app().create_object("my_Bullet(Clone)");
    b.set_tag(std::string(tags::Bullet));
    b.set_position(pos);
    auto& trigger = b.add_component<SphereCollider>();
    trigger.radius = 0.1f;
    trigger.is_trigger = true;
    b.add_component<Animator>();
    bullet_sound = &b.add_component<AudioSource>();
    // Already playing, so that a strike which silences it can be told from one that leaves it
    // alone.
    bullet_sound->play();
    // Order of creation matters from here on, because children are reached by index: the model is
    // 0 and the impact is 3. A new child belongs after these, or the indices in the tests must
    // move with it.
    GameObject& model = app().create_object("Model", &b);
    model.add_component<Visual>();
    model.add_component<AudioSource>().play();
    for (int i = 0; i < 3; ++i)
      app().create_object("Part" + std::to_string(i), &model).add_component<Visual>();
    app().create_object("Trail", &b);
    app().create_object("Spare", &b);
    app().create_object("Impact", &b).set_active(false);
    GameObject& cam = app().create_object("BulletCamera", &b);
    cam.set_local_position({-1, 0.5f, -2});
    cam.add_component<Camera>();
    cam.add_component<CameraShake>().set_enabled(false);
    GameObject& guns = app().create_object("Guns", &b);
    for (int i = 0; i < 3; ++i) app().create_object("Gun" + std::to_string(i), &guns).set_active(false);
    GameObject& shown = app().create_object("Bullet Model", &b);
    shown.set_active(false);

    // Added once the children exist. The marker is already found when this call returns, but the
    // references below are still empty then, so work that uses them has to wait for the first
    // step.
    auto& f = b.add_component<bullet_follow_action>();
    f.GunToBeShownOnFire = &guns;
    for (int i = 0; i < 3; ++i) {
      // The flashes are separate objects, not children of the bullet, so they do not travel with
      // it.
      GameObject& flash = app().create_object("Flash" + std::to_string(i));
      flash.set_active(false);
      f.MuzzleTobeShownOnFire.push_back(&flash);
    }
    f.BulletToBeShown = &shown;
    f.BulletCamera = &cam;
    return f;
  }

  GameObject& model_of(bullet_follow_action& f) { return *f.game_object().child(0); }
  bool model_hidden(bullet_follow_action& f) {
    GameObject& m = model_of(f);
    // The parts are hidden in different ways: the middle one is deactivated as an object, while
    // the model itself and the outer two only lose their Visual. The model's sound must have
    // stopped as well.
    bool hidden = !m.get_component<Visual>()->enabled() && !m.child(1)->active_self();
    for (int i : {0, 2}) hidden = hidden && !m.child(i)->get_component<Visual>()->enabled();
    return hidden && !m.get_component<AudioSource>()->is_playing();
  }

  // Raw pointers into the current app, set by build_mission and spawn_bullet. They are stale after
  // make_app, so a test that loops over cases has to build both again before it reads them.
  Animator* anim = nullptr;
  Behaviour_AI* bystander = nullptr;
  mission_initial_work* rules = nullptr;
  EnemyCounter* counter = nullptr;
  AudioSource* script_sound = nullptr;
  AudioSource* bullet_sound = nullptr;
  Camera* gun_view = nullptr;
  RotationTween* bike_fall = nullptr;
  DamageManager* target = nullptr;
  Collider* head = nullptr;
  Collider* body = nullptr;
  GameObject* marker = nullptr;
};

TEST_F(bullet_follow_actionTest, TheFlightStartsInSlowMotionWithTheEquippedGunShown) {
  build_mission(4);
  auto& f = spawn_bullet({0, 1, 0});
  // Checked before any step, because the marker is found during spawning.
  EXPECT_EQ(f.muzzle.get(), marker);
  step();
  EXPECT_FLOAT_EQ(app().clock().time_scale, 0.3f);
  EXPECT_TRUE(f.flag);
  EXPECT_TRUE(f.DeadFlag);
  // This is the value for a launch about 50 units from the marker; a launch about 20 units away
  // gets 5.0, as a later test shows.
  EXPECT_FLOAT_EQ(f.smoothSpeed, 0.005f);
  GameObject* guns = f.GunToBeShownOnFire.get();
  // The guns are detached from the bullet, so they stay at the firing place while it flies off.
  EXPECT_EQ(guns->parent(), nullptr);
  EXPECT_TRUE(guns->child(1)->active_self());
  EXPECT_FALSE(guns->child(0)->active_self() || guns->child(2)->active_self());
  EXPECT_TRUE(f.MuzzleTobeShownOnFire[1]->active_self());
  EXPECT_FALSE(f.MuzzleTobeShownOnFire[0]->active_self() || f.MuzzleTobeShownOnFire[2]->active_self());
  EXPECT_TRUE(f.BulletToBeShown->active_self());
  EXPECT_FALSE(gun_view->enabled());
  Vec3 to_marker = (marker->position() - f.game_object().position()).normalized();
  EXPECT_GT(dot(f.game_object().forward(), to_marker), 0.999f);
}

TEST_F(bullet_follow_actionTest, SlowMotionLastsOneAndAHalfSecondsOfGameClockThenTheCameraGlides) {
  build_mission(4);
  auto& f = spawn_bullet({0, 1, 0});
  Vec3 cam_start = f.BulletCamera->local_position();
  step();
  double started = app().clock().time;
  run_until(started + 1.45);
  EXPECT_FLOAT_EQ(app().clock().time_scale, 0.3f);
  // At 0.3 the 1.45 s of game clock took about 4.8 s of real time.
  EXPECT_GT(app().clock().real_time, 4.7);
  // The camera keeps its local position for as long as slow motion lasts; the glide begins only
  // when normal speed returns.
  EXPECT_EQ(f.BulletCamera->local_position(), cam_start);
  run_until(started + 1.55);
  // One more frame after the due time makes sure that the glide has had a chance to move the
  // camera.
  step();
  EXPECT_FLOAT_EQ(app().clock().time_scale, 1.0f);
  EXPECT_GT(f.BulletCamera->local_position().x, cam_start.x);
  EXPECT_GT(f.BulletCamera->local_position().z, cam_start.z);
}

TEST_F(bullet_follow_actionTest, TheBulletClosesOnTheMarkerByRealTimeNotGameTime) {
  build_mission(4);
  auto& f = spawn_bullet({0, 1, 30});
  step();
  // Measured after the first step, which sets the easing speed and may already have moved the
  // bullet. A gap of 18 units here would shrink to 16.5 in the next frame.
  float before = (marker->position() - f.game_object().position()).length();
  ASSERT_LT(before, 30.0f);
  EXPECT_FLOAT_EQ(f.smoothSpeed, 5.0f);
  step();
  float after = (marker->position() - f.game_object().position()).length();
  // 5 × 1/60 of the way each real frame, though the game clock runs at 0.3.
  EXPECT_NEAR(after, before * (1 - 5.0f / 60), 1e-3);
}

TEST_F(bullet_follow_actionTest, ArrivalFreezesTheCharactersShowsTheImpactAndSchedulesTheReaction) {
  build_mission(0);
  // Starting 0.4 short of the marker lets the first step count as the arrival, so the delays below
  // run from a known moment.
  auto& f = spawn_bullet(marker->position() + Vec3{0, 0, -0.4f});
  step();
  EXPECT_FALSE(f.flag);
  EXPECT_TRUE(f.game_object().child(3)->active_self());
  EXPECT_TRUE(bystander->wait_for_bullet);
  // Mission index 0 is mission number 1, and the reaction is scheduled under that number.
  EXPECT_TRUE(f.is_invoking("DoThis1"));
  EXPECT_FALSE(bystander->run);
  // 0.45 s and then 0.55 s bracket a reaction due half a second after arrival.
  run_game_time(0.45);
  EXPECT_FALSE(bystander->run);
  run_game_time(0.1);
  EXPECT_TRUE(bystander->run);
}

// One row of the reaction table. mission_number counts from one, so the index given to
// build_mission is one less; var1 is the shot code in GunStatics when the bullet arrives.
struct ReactionCase {
  int mission_number;
  int var1;
  bool runs;
  bool panics;
  bool bike_falls;
};

TEST_F(bullet_follow_actionTest, EachMissionsReactionOnArrival) {
  // Mission 20 appears twice because the shot code matters: with code 1 the bike falls, with code
  // 4 it does not, and the bystander runs either way.
  const ReactionCase cases[] = {
      {1, 1, true, false, false},   {3, 1, true, false, false},   {32, 4, true, false, false},
      {2, 1, false, false, false},  {35, 1, false, false, false}, {9, 1, false, false, false},
      {49, 1, false, false, false}, {25, 1, true, true, false},   {20, 1, true, false, true},
      {20, 4, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.mission_number) + " code " + std::to_string(c.var1));
    make_app(1);
    build_mission(c.mission_number - 1);
    // Set on the new app's statics before the bullet is stepped, so the code is in place when the
    // arrival chooses a reaction.
    app().statics<GunStatics>().Var1 = c.var1;
    auto& f = spawn_bullet(marker->position() + Vec3{0, 0, -0.2f});
    step();
    // Stops here if the bullet has not arrived, since the delays that follow are counted from the
    // arrival.
    ASSERT_FALSE(f.flag);
    run_game_time(0.55);
    EXPECT_EQ(bystander->run, c.runs);
    EXPECT_EQ(anim->get_bool("Nervous"), c.panics);
    // The bike falls later than the bystander runs: it must still be standing at 0.55 s and be
    // falling by 1.05 s.
    EXPECT_FALSE(bike_fall->enabled());
    run_game_time(0.5);
    EXPECT_EQ(bike_fall->enabled(), c.bike_falls);
  }
}

TEST_F(bullet_follow_actionTest, MissionsWithoutAReactionHaveNoOperationByThatName) {
  const ClassInfo* info = app().classes().find("bullet_follow_action");
  ASSERT_NE(info, nullptr);
  // Having an operation does not mean that the bystander runs: 2 and 35 have one, yet the table
  // above expects no run from them with code 1.
  for (int n : {1, 2, 20, 25, 32, 35}) EXPECT_NE(info->op("DoThis" + std::to_string(n)), nullptr) << n;
  for (int n : {9, 27, 31, 36, 49}) EXPECT_EQ(info->op("DoThis" + std::to_string(n)), nullptr) << n;
}

// One strike and its expected results. damage is taken from 100 hit points, so 201 leaves -101.
struct StrikeCase {
  const char* name;
  std::string_view tag;
  bool head;
  int enemies_left;
  int total_score;
  int score_required;
  bool flight_ends;
  int damage;
  bool camera_off;
};

TEST_F(bullet_follow_actionTest, WhatAStrikeDoesByTagEnemiesLeftAndScore) {
  // A target hit ends the flight whatever the score. A criminal ends it when one enemy is left or
  // when the score is reached: with three left, 100 of 500 flies on and 500 of 500 stops. An
  // innocent changes nothing.
  const StrikeCase cases[] = {
      {"target body", tags::floor, false, 1, 0, 0, true, 100, true},
      {"target head", tags::floor, true, 1, 0, 0, true, 100, true},
      {"last criminal", tags::Criminal, false, 1, 100, 500, true, 201, false},
      {"criminal with others left, score short", tags::Criminal, true, 3, 100, 500, false, 201, false},
      {"criminal with others left, score reached", tags::Criminal, false, 3, 500, 500, true, 201, false},
      {"innocent", tags::floor1, false, 1, 0, 0, false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    make_app(1);
    build_mission(4);
    counter->TotalEnemies = c.enemies_left;
    rules->score_required_val = c.score_required;
    app().prefs().set_int(keys::total_score, c.total_score);
    auto& f = spawn_bullet({0, 1, 0});
    step();
    Collider& hit = c.head ? *head : *body;
    // Retagged after the first step and just before the strike. The same two colliders serve all
    // cases, so the tag makes the difference and not the object.
    hit.game_object().set_tag(std::string(c.tag));
    f.on_trigger_enter(hit);
    EXPECT_EQ(f.a, c.flight_ends ? 1 : 0);
    EXPECT_EQ(f.DeadFlag, !c.flight_ends);
    EXPECT_EQ(model_hidden(f), c.flight_ends);
    EXPECT_EQ(f.BulletCamera->get_component<CameraShake>()->enabled(), c.flight_ends);
    EXPECT_EQ(target->hp, 100 - c.damage);
    // The struck collider is switched off in exactly the cases that deal damage, including the
    // criminal hit after which the bullet flies on.
    EXPECT_EQ(hit.enabled(), c.damage == 0);
    // CameraOff is scheduled, and the bullet's animator stopped, for target hits only; a criminal
    // hit that ends the flight does neither.
    EXPECT_EQ(f.is_invoking("CameraOff"), c.camera_off);
    EXPECT_EQ(f.get_component<Animator>()->enabled(), !c.camera_off);
    // A criminal hit silences the bullet's own sound even when the flight continues, while a
    // target hit leaves it playing.
    EXPECT_EQ(bullet_sound->is_playing(), c.tag != tags::Criminal);
  }
}

TEST_F(bullet_follow_actionTest, TheHeadShotBadgeShowsOnlyWhenTheBulletStrikesTheHead) {
  for (bool on_head : {true, false}) {
    SCOPED_TRACE(on_head ? "head" : "body");
    make_app(1);
    build_mission(4);
    GameObject& rifle = app().create_object("Rifle");
    auto& gun = rifle.add_component<Gun>();
    gun.set_enabled(false);
    GameObject& badge = app().create_object("Headshot Image");
    badge.set_active(false);
    gun.HeadshotImage = &badge;
    app().statics<GunStatics>().instance = &gun;
    auto& f = spawn_bullet({0, 1, 0});
    step();
    f.on_trigger_enter(on_head ? *head : *body);
    step();
    EXPECT_EQ(badge.active_self(), on_head);
    // 1.4 s and then 1.6 s bracket the badge's display time of about a second and a half. On a
    // body hit it must stay hidden throughout.
    run_game_time(1.4);
    EXPECT_EQ(badge.active_self(), on_head);
    run_game_time(0.2);
    EXPECT_FALSE(badge.active_self());
  }
}

TEST_F(bullet_follow_actionTest, TheScriptSoundComesOnOneSecondAfterTheTargetIsStruck) {
  build_mission(4);
  auto& f = spawn_bullet({0, 1, 0});
  step();
  f.on_trigger_enter(*body);
  // The sound must still be off at 0.95 s and be on by 1.05 s.
  run_game_time(0.95);
  EXPECT_FALSE(script_sound->enabled());
  run_game_time(0.1);
  EXPECT_TRUE(script_sound->enabled());
}

TEST_F(bullet_follow_actionTest, TheCameraGlidesInDuringTheFlightAndOutAfterTheStrike) {
  struct Case {
    bool struck;
    Vec3 from;
    Vec3 to;
  };
  // One call in flight adds 0.0025 to x and 0.01 to z; after a strike it adds 0.005 to x and takes
  // 0.05 from z. The second row of each pair starts at a resting place, where the camera must not
  // move.
  const Case cases[] = {
      {false, {-1, 0.5f, -2}, {-0.9975f, 0.5f, -1.99f}},
      {false, {-0.2f, 0.5f, -1}, {-0.2f, 0.5f, -1}},
      {true, {0, 0.5f, -2}, {0.005f, 0.5f, -2.05f}},
      {true, {2.3f, 0.5f, -12}, {2.3f, 0.5f, -12}},
  };
  for (const auto& c : cases) {
    make_app(1);
    build_mission(4);
    auto& f = spawn_bullet({0, 1, 0});
    step();
    // DeadFlag is true while the bullet is still flying, so a struck case clears it.
    f.DeadFlag = !c.struck;
    f.smoothSpeed = 0.5f;
    f.BulletCamera->set_local_position(c.from);
    f.CameraGlide();
    expect_near(f.BulletCamera->local_position(), c.to, 1e-5f);
    EXPECT_EQ(Vec3(f.DummyX, f.DummyY, f.DummyZ), f.BulletCamera->local_position());
    // The launch step left the scale at 0.3, so this single call has to restore normal speed
    // itself.
    EXPECT_FLOAT_EQ(app().clock().time_scale, 1.0f);
    // In flight the speed grows by 0.009 a call, even in the row where the camera has reached its
    // limit. After the strike it holds.
    EXPECT_FLOAT_EQ(f.smoothSpeed, c.struck ? 0.5f : 0.509f);
  }
}

TEST_F(bullet_follow_actionTest, TheBulletFliesIntoTheTargetWhichFallsAsARagdoll) {
  build_mission(4, {0, 0, 8});
  auto& f = spawn_bullet({0, 1, 0});
  // No strike is passed in by hand here, so the contact has to come from the flight. The limit of
  // 1200 frames is 20 s of real time at 60 frames a second.
  for (int i = 0; i < 1200 && f.a == 0; ++i) step();
  EXPECT_EQ(f.a, 1);
  EXPECT_FALSE(f.flag);
  // Two more frames leave time for the swap, after which one body has replaced the standing
  // character.
  step(2);
  EXPECT_EQ(count_named("dead_a(Clone)"), 1u);
  EXPECT_EQ(count_named("Target"), 0u);
}

// The clot the bullet leaves is the wound: on a head shot it goes onto the fallen body's head and
// lies with it on the ground, not in the air where the standing head was.
TEST_F(bullet_follow_actionTest, TheClotGoesOntoTheStruckHeadAndFallsWithTheBody) {
  // The rig tips over by 86 degrees in half a second. The head at height 1.75 therefore ends near
  // 1.75 × cos 86° ≈ 0.12, well under the 0.6 checked at the end.
  write("templates/dead_fall.json", R"({"root": {"name": "dead_fall", "children": [
      {"name": "Rig", "tag": "Ragdoll", "components": [
        {"type": "RotationTween", "from": [0, 0, 0], "to": [-86, 0, 0], "duration": 0.5}], "children": [
        {"name": "Torso", "position": [0, 1.2, 0], "components": [{"type": "Visual", "part": "torso"}]},
        {"name": "HeadMesh", "position": [0, 1.75, 0], "components": [{"type": "Visual", "part": "head"}]}]}]}})");
  // An earlier kill lying a few metres off must not take the clot.
  write("templates/old_body.json", R"({"root": {"name": "old_body", "children": [
      {"name": "Rig", "tag": "Ragdoll", "children": [
        {"name": "HeadMesh", "position": [0, 0.2, 0], "components": [{"type": "Visual"}]}]}]}})");
  build_mission(4, {0, 0, 8});
  ASSERT_NE(app().spawn("templates/old_body", {0, 0, 5}, Quat::identity()), nullptr);
  target->deadbody = {{"templates/dead_fall"}};
  // The bullet steers for the marker, so moving it to the head's position turns this flight into a
  // head shot.
  marker->set_parent(head->game_object().parent());
  marker->set_position(head->game_object().position());
  auto& f = spawn_bullet({0, 1, 0});
  // The clot starts under the impact object, child 3 of the bullet, so it needs a new parent to
  // stay with the body.
  GameObject& clot = app().create_object("Clot", f.game_object().child(3));
  f.Clot = &clot;
  for (int i = 0; i < 1200 && f.a == 0; ++i) step();
  ASSERT_EQ(f.a, 1);
  step(2);
  GameObject* fallen_head = app().find("dead_fall(Clone)/Rig/HeadMesh");
  ASSERT_NE(fallen_head, nullptr);
  EXPECT_EQ(clot.parent(), fallen_head);
  // Taken in the head's own space while the body is still falling. One second later, after the
  // half-second fall, the same local point shows that the clot was carried along rigidly.
  Vec3 on_head = fallen_head->inverse_transform_point(clot.position());
  run_game_time(1.0);
  EXPECT_LT(clot.position().y, 0.6f);
  expect_near(fallen_head->inverse_transform_point(clot.position()), on_head);
}

}  // namespace
}  // namespace game::testing
