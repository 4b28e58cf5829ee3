// The three planners of mission 21: whether everyone runs when their time is up, and what the
// scene-bound step makes the others do for each planner that is down.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level21Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Two separate paths are tested: the time limit, reached by running the clock, and DoAnimation(),
// called directly in place of the scene. script() creates three planners and two bystanders and
// wires them to the component. Both tests loop over a table, and each case calls build() and then
// script(), so flags and deaths from one case do not leak into the next.
class Level21WorkTest : public ScriptScene {
 protected:
  static constexpr float kTime = 8;
  Level21Work& script() {
    fat_ = person("Fat");
    black_ = person("Black");
    blue_ = person("Blue");
    ch1_ = person("Ch1");
    ch2_ = person("Ch2");
    auto& s = app().create_object("script").add_component<Level21Work>();
    s.Fat = fat_.obj;
    s.Black = black_.obj;
    s.Blue = blue_.obj;
    s.Ch1 = ch1_.obj;
    s.Ch2 = ch2_.obj;
    s.PathFor1Ch = &app().create_object("PathFor1Ch");
    // Hidden at first, so finding it active later shows that DoAnimation() switched it on.
    s.PathFor1Ch->set_active(false);
    s.TimeToFailLevel = kTime;
    return s;
  }
  Person fat_, black_, blue_, ch1_, ch2_;
};

TEST_F(Level21WorkTest, WhenTimeIsUpEveryoneRunsOnlyIfAllThreeLiveAndNothingWasDecided) {
  struct Case {
    const char* name;
    int remaining;
    int var1;
    bool runs;
  };
  for (Case c : {Case{"all three alive", 3, 0, true}, Case{"one down", 2, 0, false},
                 Case{"decided by a shot", 3, 1, false}}) {
    SCOPED_TRACE(c.name);
    build();
    Level21Work& s = script();
    // Just the count is lowered and nobody is killed, so fat_ can still be read below in the "one
    // down" case.
    counter->TotalEnemies = c.remaining;
    gun().Var1 = c.var1;
    // The samples at 7.95 and 8.05 s bracket the 8 s limit, which pins the run to that moment.
    run_until(kTime - 0.05);
    EXPECT_FALSE(ch1_.ai->run);
    EXPECT_TRUE(s.flag) << "armed a second after the start";
    run_until(kTime + 0.05);
    EXPECT_EQ(ch1_.ai->run, c.runs);
    EXPECT_EQ(fat_.ai->run, c.runs);
  }
}

TEST_F(Level21WorkTest, ThePlannersStillStandingGetNervousAndTheBystandersFlee) {
  struct Case {
    bool fat_down, black_down, blue_down;
  };
  for (Case c : {Case{true, false, false}, Case{false, true, true}, Case{false, false, false}}) {
    // The flags print as digits, so a failure with Black and Blue down is labelled 011.
    SCOPED_TRACE(std::to_string(c.fat_down) + std::to_string(c.black_down) + std::to_string(c.blue_down));
    build();
    Level21Work& s = script();
    step();
    if (c.fat_down) kill(fat_);
    if (c.black_down) kill(black_);
    if (c.blue_down) kill(blue_);
    step();
    s.DoAnimation();
    // The last case has nobody down and expects every reaction to be absent, which shows that the
    // call alone changes nothing.
    const bool any_down = c.fat_down || c.black_down || c.blue_down;
    // A fallen planner is skipped, since the expectation concerns those still standing.
    if (!c.fat_down) {
      EXPECT_EQ(fat_.anim->get_bool("Nervous"), any_down);
    }
    if (!c.black_down) {
      EXPECT_EQ(black_.anim->get_bool("Nervous"), any_down);
    }
    if (!c.blue_down) {
      EXPECT_EQ(blue_.anim->get_bool("Nervous"), any_down);
    }
    EXPECT_EQ(ch1_.anim->get_bool("Run"), any_down);
    EXPECT_EQ(ch2_.anim->get_bool("Run"), any_down);
    EXPECT_EQ(s.PathFor1Ch->active_self(), any_down);
  }
}

}  // namespace
}  // namespace game::testing
