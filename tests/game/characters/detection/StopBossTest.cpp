// The boss's stop points: his hiding place loses mission 47 and only stops him elsewhere; the
// surrender point turns him into a lawful target facing the player with his hands up.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/characters/detection/StopBoss.h"
#include "game/common/Keys.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Sets up a walking boss and hands stop points straight to StopBoss::on_trigger_enter, so no
// physics contact is needed. What happens depends on the point's name, and for the hiding place
// also on the stored level number and the rifle's Var1. The tests then read the boss, the point's
// collider and the mission's fail flag.
class StopBossTest : public ScriptScene {
 protected:
  // The boss walking his route, with the trigger that feels the stop points on a child, and a rifle.
  StopBoss& boss(int level_num) {
    // The stored number is one below the mission's: 46 stands for mission 47.
    app().prefs().set_int(keys::level_num, level_num);
    app().create_object("Rifle").add_component<Gun>();
    boss_ = person("Boss", {0, 0, 0});
    // He has to be walking first, or stopped() would prove nothing about the stop point.
    boss_.ai->walk_fun();
    boss_.agent->speed = Behaviour_AI::kWalkSpeed;
    // StopBoss sits on this child, while the tag, animation and facing that the tests check belong
    // to the boss above it.
    eng::GameObject& sensor = app().create_object("Stop Sensor", boss_.obj);
    sensor.add_component<eng::SphereCollider>().is_trigger = true;
    step();
    return sensor.add_component<StopBoss>();
  }
  eng::Collider& point(const std::string& name) {
    eng::GameObject& p = app().create_object(name);
    p.set_position({0, 0, 1});
    auto& box = p.add_component<eng::BoxCollider>();
    box.is_trigger = true;
    return box;
  }
  // All three must agree: the AI's walk flag, the animation and the agent's speed.
  bool stopped() const { return !boss_.ai->walk && !boss_.anim->get_bool("Walk") && boss_.agent->speed == 0; }
  Person boss_;
};

TEST_F(StopBossTest, TheHidingPlaceLosesOnlyMission47AndStopsHimEverywhere) {
  struct Case {
    int level_num;
    int var1;
    bool fails;
  };
  // Only level 46 with Var1 at 0 loses the mission. With Var1 already 1 the same place just stops
  // him.
  for (Case c : {Case{46, 0, true}, Case{45, 0, false}, Case{0, 0, false}, Case{46, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.level_num) + " Var1 " + std::to_string(c.var1));
    build();
    StopBoss& stop = boss(c.level_num);
    gun().Var1 = c.var1;
    eng::Collider& hide = point("Stop Boss Point");
    stop.on_trigger_enter(hide);
    EXPECT_TRUE(stopped());
    EXPECT_FALSE(hide.enabled()) << "each stop point acts once";
    EXPECT_EQ(stat->flag_fail, c.fails);
    // Losing sets Var1 to 2; otherwise it keeps the value it had.
    EXPECT_EQ(gun().Var1, c.fails ? 2 : c.var1);
    EXPECT_EQ(boss_.obj->tag(), "Untagged");
  }
}

TEST_F(StopBossTest, TheSurrenderPointMakesHimALawfulTargetFacingThePlayerWithHandsUp) {
  StopBoss& stop = boss(46);
  // The boss stands at the origin, so facing a player at x = 10 means a forward of (1, 0, 0).
  app().find("PlayerCube")->set_position({10, 0, 0});
  eng::Collider& give_up = point("Stop Boss Point1");
  stop.on_trigger_enter(give_up);
  EXPECT_TRUE(stopped());
  EXPECT_EQ(boss_.obj->tag(), "Criminal");
  EXPECT_TRUE(boss_.anim->get_bool("Hands Up"));
  EXPECT_NEAR(boss_.obj->forward().x, 1, 1e-4);
  EXPECT_FALSE(give_up.enabled());
  EXPECT_FALSE(stat->flag_fail);
}

TEST_F(StopBossTest, AnythingElseLeavesHimWalking) {
  StopBoss& stop = boss(46);
  // Sharing the word "Stop" is not enough: this point neither stops him nor is used up.
  eng::Collider& other = point("Stop Cube");
  stop.on_trigger_enter(other);
  EXPECT_TRUE(boss_.ai->walk);
  EXPECT_TRUE(other.enabled());
  EXPECT_FALSE(stat->flag_fail);
}

}  // namespace
}  // namespace game::testing
