/*
 * Checks the trigger volumes that keep bystanders in place until a bullet goes by, then make them
 * run. The fixture builds a volume with its people already wired, and step() lets the volume set
 * up its opening state. Most tests then pass a tagged collider straight to on_trigger_enter and
 * read back the animator trigger and the agent speed. The last test moves a real collider instead,
 * so that the physics step has to report the contact.
 */
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"
#include "game/mission/cameras/BulletPathTrigger.h"
#include "game/mission/cameras/bullet_trigger.h"
#include "game/mission/cameras/bullet_trigger_level2.h"
#include "game/mission/cameras/bullet_trigger_level3.h"
#include "game/mission/cameras/bullet_trigger_level_22.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class BulletPathTriggerTest : public DamageScene {
 protected:
  Animator& bystander(const std::string& name) {
    GameObject& p = app().create_object(name);
    p.add_component<NavAgent>().speed = 1.5f;
    return p.add_component<Animator>();
  }
  template <class T>
  T& volume() {
    // The references are wired after the component is added but before any step(), and tests that
    // need more fields must also set them before their first step().
    GameObject& v = app().create_object("Bullet Trigger");
    v.add_component<BoxCollider>().is_trigger = true;
    auto& t = v.add_component<T>();
    t.anim1 = &bystander("A");
    t.anim2 = &bystander("B");
    // Level three is wired with two people. The test has to be if constexpr, because a plain if
    // would still compile the anim3 assignment for that type.
    if constexpr (!std::is_same_v<T, bullet_trigger_level3>) t.anim3 = &bystander("C");
    return t;
  }
  Collider& object_tagged(std::string_view tag) {
    GameObject& b = app().create_object("Thing");
    b.set_tag(std::string(tag));
    // Height 50 keeps the object well away from a volume at the origin, so the contact under test
    // is the one passed in by hand.
    b.set_position({0, 50, 0});
    return b.add_component<SphereCollider>();
  }
  // Reads the animator's trigger parameter, not movement: true means the run was requested.
  static bool runs(const Ref<Animator>& a) { return a->get_trigger(BulletPathTrigger::kTurnRun); }
  static float speed(const Ref<Animator>& a) { return a->get_component<NavAgent>()->speed; }
};

TEST_F(BulletPathTriggerTest, BystandersChatUntilTheBulletPassesThenTurnAndRun) {
  struct Case {
    const char* cls;
    bool talk[3];
  };
  for (Case c :
       {Case{"bullet_trigger", {true, true, true}}, Case{"bullet_trigger_level_22", {false, true, false}}}) {
    SCOPED_TRACE(c.cls);
    make_app(1);
    // The cast gives both arms the common base type. Only the chosen arm is evaluated, so each
    // case builds one volume.
    BulletPathTrigger& t = std::string(c.cls) == "bullet_trigger"
                               ? static_cast<BulletPathTrigger&>(volume<bullet_trigger>())
                               : volume<bullet_trigger_level_22>();
    step();
    const Ref<Animator>* anims[] = {&t.anim1, &t.anim2, &t.anim3};
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*anims[i])->get_bool(BulletPathTrigger::kTalk), c.talk[i]) << i;
    // The wrong tag goes first, while the triggers are still unset; after the bullet it could
    // prove nothing.
    t.on_trigger_enter(object_tagged(tags::floor));
    for (auto* a : anims) EXPECT_FALSE(runs(*a));
    t.on_trigger_enter(object_tagged(tags::Bullet));
    for (auto* a : anims) EXPECT_TRUE(runs(*a));
  }
}

TEST_F(BulletPathTriggerTest, LevelTwoSwitchesTheGoalAndTheBystandersRunAtFour) {
  auto& t = volume<bullet_trigger_level2>();
  GameObject& g1 = app().create_object("goal_1_1");
  GameObject& g2 = app().create_object("goal_1_2");
  // The goals start the opposite way round from what the first step must leave, so both checks
  // after it need a real change.
  g2.set_active(false);
  t.goal_1_1 = &g1;
  t.goal_1_2 = &g2;
  step();
  EXPECT_FALSE(g1.active_self());
  EXPECT_TRUE(g2.active_self());
  t.on_trigger_enter(object_tagged(tags::Bullet));
  EXPECT_TRUE(g1.active_self());
  EXPECT_FALSE(g2.active_self());
  for (auto* a : {&t.anim1, &t.anim2, &t.anim3}) {
    EXPECT_TRUE(runs(*a));
    EXPECT_FLOAT_EQ(speed(*a), 4.0f);
  }
}

TEST_F(BulletPathTriggerTest, LevelThreeHoldsTwoPeopleThenSetsThemOffOnATimer) {
  auto& t = volume<bullet_trigger_level3>();
  GameObject& player = app().create_object("Player");
  GameObject& cam = app().create_object("Intro Camera");
  t.player = &player;
  t.cam = &cam;
  step();
  NavAgent* a1 = t.anim1->get_component<NavAgent>();
  NavAgent* a2 = t.anim2->get_component<NavAgent>();
  EXPECT_FALSE(player.active_self());
  EXPECT_FALSE(a1->enabled() || a2->enabled());
  // 4.9 s and then 5.1 s bracket the second person's release at about five seconds.
  run_game_time(4.9);
  EXPECT_FALSE(a2->enabled());
  run_game_time(0.2);
  EXPECT_TRUE(a2->enabled());
  EXPECT_TRUE(runs(t.anim2));
  EXPECT_FALSE(runs(t.anim1));
  // The first person already has the running speed here although the agent is still disabled, so
  // speed alone does not show who has been released.
  EXPECT_FLOAT_EQ(a1->speed, 4.0f);
  EXPECT_FALSE(a1->enabled());
  // 5.1 + 2.8 = 7.9 s and then 8.2 s bracket the swap from the intro camera to the player.
  run_game_time(2.8);
  EXPECT_FALSE(player.active_self());
  EXPECT_TRUE(cam.active_self());
  run_game_time(0.3);
  EXPECT_TRUE(player.active_self());
  EXPECT_FALSE(cam.active_self());
}

TEST_F(BulletPathTriggerTest, LevelThreeBystandersRunAtThreeWhenTheBulletPasses) {
  auto& t = volume<bullet_trigger_level3>();
  step();
  // Entry releases both people at once, long before the five-second timer, and at speed 3 where
  // the timer gives 4.
  t.on_trigger_enter(object_tagged(tags::Bullet));
  for (auto* a : {&t.anim1, &t.anim2}) {
    EXPECT_TRUE((*a)->get_component<NavAgent>()->enabled());
    EXPECT_TRUE(runs(*a));
    EXPECT_FLOAT_EQ(speed(*a), 3.0f);
  }
}

TEST_F(BulletPathTriggerTest, TheBulletSetsOffTheVolumeThroughPhysics) {
  auto& t = volume<bullet_trigger>();
  t.game_object().set_position({0, 0, 10});
  GameObject& b = app().create_object("my_Bullet(Clone)");
  b.set_tag(std::string(tags::Bullet));
  b.add_component<SphereCollider>().radius = 0.1f;
  step();
  // Forty moves of 0.5 cover 20 units, twice the distance to the volume, so the count ends the
  // loop only if no contact arrives.
  for (int i = 0; i < 40 && !runs(t.anim1); ++i) {
    b.translate({0, 0, 0.5f}, true);
    step();
  }
  EXPECT_TRUE(runs(t.anim1));
}

}  // namespace
}  // namespace game::testing
