// The man on the ladder of mission 34: he climbs only while the mission is live and not frozen for
// the bullet camera, never past the foot of the ladder, and runs from the "Run" mark.
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/detection/climb_down_level34.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/mission_initial_work.h"

namespace game {
namespace {

using namespace eng;

// Puts a man 6 units up with the foot of the ladder at height 0 and a climbing speed of 1, so
// seconds of climbing equal units climbed. The tests switch the mission's live flag and the AI's
// bullet wait, or place marks along the way, then run the clock and read his height and the state
// of his agent and AI. Climbing and running exclude each other here: the agent is off on the
// ladder and on again once he runs.
class ClimbDownTest : public ::testing::Test {
 protected:
  ClimbDownTest() {
    auto reg = std::make_shared<ClassRegistry>();
    register_engine_classes(*reg);
    register_rules_classes(*reg);
    register_characters_classes(*reg);
    register_detection_classes(*reg);
    reg->add<DamageManager>("DamageManager");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app_ = std::make_unique<App>(o);
    rules_ = &app_->create_object("Level_34(Clone)").add_component<mission_initial_work>();
    man_ = &app_->create_object("Climber");
    man_->set_position({0, 6, 0});
    agent_ = &man_->add_component<NavAgent>();
    ai_ = &man_->add_component<Behaviour_AI>();
    // The AI's agent and its permission to run are set by hand, since the "Run" mark is expected
    // to start a run through them.
    ai_->agent = agent_;
    ai_->can_run = true;
    man_->add_component<SphereCollider>().radius = 0.3f;
    climb_ = &man_->add_component<climb_down_level34>();
    climb_->target = &app_->create_object("Ladder Foot");
    climb_->target->set_position({0, 0, 0});
    climb_->speed = 1;
  }
  void run_for(double seconds) {
    // As the end is a clock time, the tolerance stops a rounding error from adding an extra frame.
    double end = app_->clock().time + seconds;
    while (app_->clock().time < end - 1e-9) app_->step(1.0 / 60);
  }
  float height() const { return man_->position().y; }

  std::unique_ptr<App> app_;
  mission_initial_work* rules_ = nullptr;
  GameObject* man_ = nullptr;
  NavAgent* agent_ = nullptr;
  Behaviour_AI* ai_ = nullptr;
  climb_down_level34* climb_ = nullptr;
};

TEST_F(ClimbDownTest, HeClimbsOnlyWhileTheMissionIsLiveAndNotFrozenForTheBulletCamera) {
  struct Phase {
    const char* what;
    bool live, frozen;
    double seconds;
    float climbed;  // units down in this phase
  };
  // The phases follow on from each other in one scene: 0, 2, 0 and 1 units take him from height 6
  // to 3.
  for (Phase p : {Phase{"briefing", false, false, 1, 0}, Phase{"live", true, false, 2, 2},
                  Phase{"bullet camera", true, true, 1.5, 0}, Phase{"resumed", true, false, 1, 1}}) {
    SCOPED_TRACE(p.what);
    rules_->disable_enable_bool = p.live;
    ai_->wait_for_bullet = p.frozen;
    // Height is taken anew for each phase, so a phase is judged by its own movement alone.
    float before = height();
    run_for(p.seconds);
    EXPECT_NEAR(before - height(), p.climbed, 0.05f);
  }
  EXPECT_TRUE(climb_->nav_bool);
  EXPECT_FALSE(agent_->enabled()) << "the climb is no walk on the ground";
  // The 3 units left need 3 s; the other 2 s would carry him below the foot if nothing held him
  // there.
  run_for(5);
  EXPECT_NEAR(height(), 0, 1e-4f) << "he stops at the foot of the ladder";
}

TEST_F(ClimbDownTest, TheRunMarkAtTheFootSendsHimRunning) {
  GameObject& mark = app_->create_object("Run");
  mark.set_position({0, 0.5f, 0});
  mark.add_component<BoxCollider>().is_trigger = true;
  GameObject& other = app_->create_object("Stop Cube");
  // At 1 unit a second he passes height 4 after 2 s. The first check, at 3 s, finds him near
  // height 3, past this mark and still well above "Run" at 0.5.
  other.set_position({0, 4, 0});
  other.add_component<BoxCollider>().is_trigger = true;
  run_for(3);
  EXPECT_FALSE(climb_->reached_bool) << "another mark on the way does nothing";
  run_for(3);
  EXPECT_TRUE(climb_->reached_bool);
  // The agent, off during the climb, has to be back on for him to run on the ground.
  EXPECT_TRUE(agent_->enabled());
  EXPECT_TRUE(ai_->run);
}

}  // namespace
}  // namespace game
