// Rick and his partner in mission 26: the stop to talk makes Rick shootable and his partner a
// target, ten seconds of talk, then both walk on; one of them down makes the street run.
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level26Work.h"
#include "game/characters/setpieces/StopManForLevel26.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// The fixture stages the two men as they stand before their talk, and stop_to_talk() imitates the
// moment the partner halts. Level26Work then reacts during the following step, and the tests read
// colliders, tags and walk flags at times measured from there. The class registration comes before
// the first setup(), and table tests call setup() again so that each case has its own scene and
// pointers.
class Level26WorkTest : public ScriptScene {
 protected:
  Level26WorkTest() {
    register_setpieces_classes(registry());
    setup();
  }

  // The two men, and a fresh scene for each case of a table.
  void setup() {
    build();
    counter->TotalEnemies = 2;
    rick = gunman("Rick", {0, 0, 0});
    rick_body = &rick.obj->child(0)->add_component<eng::CapsuleCollider>();
    // Rick starts with his body collider off, so finding it enabled later is proof of the script's
    // work.
    rick_body->set_enabled(false);
    partner = gunman("Partner", {1, 0, 0});
    // Both the man and his body child start with another tag, because the test expects the script
    // to change the two of them.
    partner.obj->set_tag("floor2");
    partner.obj->child(0)->set_tag("floor2");
    partner.obj->child(0)->add_component<eng::CapsuleCollider>();
    stop = &partner.obj->add_component<StopManForLevel26>();
    script = &app().create_object("script").add_component<Level26Work>();
    script->RealTarget1 = rick.obj;
    script->RealTarget2 = partner.obj;
    script->StartTimeToWalk = 3;
    step();
  }

  void stop_to_talk() {
    // The cleared flag and the Talking animation together stand for the halt; the step afterwards
    // gives the script a chance to see them before the caller checks anything.
    stop->flag = false;
    partner.anim->set_bool("Talking", true);
    step();
  }

  Person rick;
  Person partner;
  eng::CapsuleCollider* rick_body = nullptr;
  StopManForLevel26* stop = nullptr;
  Level26Work* script = nullptr;
};

TEST_F(Level26WorkTest, TheStopMakesRickShootableAndThePartnerATargetAndTenSecondsLaterTheyWalkOn) {
  // At 4 s the start time of 3 s has passed, yet Rick is still not shootable: the halt is what
  // counts, not the clock.
  run_until(4);
  EXPECT_FALSE(rick_body->enabled());
  stop_to_talk();
  const double stopped_at = now();
  EXPECT_TRUE(rick_body->enabled());
  EXPECT_EQ(partner.obj->tag(), "Criminal");
  EXPECT_EQ(partner.obj->child(0)->tag(), "Criminal") << "the shot reads the body collider's tag";
  EXPECT_FALSE(script->FlagForAfterStopWork);

  run_until(stopped_at + Level26Work::kConversation - 0.1);
  EXPECT_FALSE(rick.ai->walk);
  EXPECT_TRUE(partner.anim->get_bool("Talking"));
  run_until(stopped_at + Level26Work::kConversation + 0.1);
  EXPECT_TRUE(rick.ai->walk);
  EXPECT_TRUE(partner.ai->walk);
  EXPECT_FALSE(partner.anim->get_bool("Talking"));
}

TEST_F(Level26WorkTest, ADecidedMissionOrOneManLeftKeepsThemWhereTheyAre) {
  struct Case {
    int var1;
    int remaining;
    bool shootable;
    bool walk_on;
  };
  // The last row separates the two effects: with one man left Rick still becomes shootable, but
  // the pair does not walk on. A nonzero Var1 blocks both.
  for (Case c : {Case{0, 2, true, true}, Case{1, 2, false, false}, Case{5, 2, false, false},
                 Case{0, 1, true, false}}) {
    SCOPED_TRACE("Var1 " + std::to_string(c.var1) + ", remaining " + std::to_string(c.remaining));
    setup();
    gun().Active = false;  // nobody is told to run
    counter->TotalEnemies = c.remaining;
    gun().Var1 = c.var1;
    stop_to_talk();
    EXPECT_EQ(rick_body->enabled(), c.shootable);
    // Eleven seconds is one more than the talk lasts, so a walk that was going to start has
    // started.
    run_until(now() + 11);
    EXPECT_EQ(rick.ai->walk, c.walk_on);
  }
}

TEST_F(Level26WorkTest, OneLeftMakesEveryoneRunASecondLaterWhileTheRifleIsLive) {
  struct Case {
    bool rifle_live;
    bool runs;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.rifle_live);
    setup();
    // Created after setup(), since the rebuilt scene would not contain a bystander made earlier.
    Person bystander = person("bystander");
    gun().Active = c.rifle_live;
    // The count drops only once the arming delay is over, so the run delay can be measured from
    // down_at alone.
    run_until(Level26Work::kArmDelay + 0.1);
    counter->TotalEnemies = 1;
    step();
    const double down_at = now();
    run_until(down_at + Level26Work::kRunDelay - 0.05);
    EXPECT_FALSE(bystander.ai->run);
    run_until(down_at + Level26Work::kRunDelay + 0.05);
    EXPECT_EQ(bystander.ai->run, c.runs);
  }
}

}  // namespace
}  // namespace game::testing
