// The watchers whose rule changes during the mission: the hand-over (level 5), the rope (level 11)
// and the gunman reaching the talking group (level 4).
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/level_11_failed.h"
#include "game/characters/watchers1/level_4_failed.h"
#include "game/characters/watchers1/level_5_failed.h"
#include "tests/game/characters/watchers1/FirstGenerationScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Plays out watchers for which the same death can mean different things at different times, or
// whose trigger starts a timed sequence. Each test wires people to a volume, steps once so the
// watcher can start, sends a tagged walker in where an arrival is needed, and then removes
// somebody and reads the result key. The walker is a separate object, so it is the tag that sets
// things off and not the wired person. For the hand-over, 9 s after the meeting is too early and
// 11 s is late enough.
TEST(level_5_failedTest, TheReceiverWinsOnlyAfterTheHandOverAndTheGiverAlwaysLoses) {
  struct Case {
    const char* what;
    bool meet;
    double after;  // seconds after the meeting (or the start)
    const char* killed;
    const char* result;
  };
  const Case cases[] = {
      {"receiver 9 s after the meeting", true, 9, "civil1", "failed"},
      {"receiver 11 s after the meeting", true, 11, "civil1", "complete"},
      {"giver 11 s after the meeting", true, 11, "civil2", "failed"},
      {"giver before any meeting", false, 1, "civil2", "failed"},
      {"receiver before any meeting", false, 20, "civil1", "failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FirstGenerationScene s;
    auto& w = s.volume("Meeting").add_component<level_5_failed>();
    w.civil1 = &s.person("civil1");
    w.civil2 = &s.person("civil2");
    level_5_failed::statics(s.app()) = level_5_failedStatics{};  // as the mission's script arms it
    s.step();
    if (c.meet) s.enter("Civilian");
    s.run_for(c.after);
    // Neither the meeting nor the waiting may decide anything; the result has to come from the
    // kill that follows.
    EXPECT_EQ(s.result(), "null");
    s.kill(c.killed);
    s.step(2);
    EXPECT_EQ(s.result(), c.result);
    s.take_result();
    // Killing whoever is left checks that the first result stands. For example, the receiver's
    // death after the giver's must not turn the loss into a win.
    if (s.people.count("civil1")) s.kill("civil1");
    if (s.people.count("civil2")) s.kill("civil2");
    s.step(2);
    EXPECT_EQ(s.result(), "null");
  }
}

// The same death is tried without and with a "Rope" tag entering the volume, so the arrival is the
// one difference between "failed" and "complete".
TEST(level_11_failedTest, TheClimberWinsOnceOnTheRope) {
  for (bool rope : {false, true}) {
    SCOPED_TRACE(rope);
    FirstGenerationScene s;
    auto& w = s.volume("Rope top").add_component<level_11_failed>();
    w.civil1 = &s.person("climber");
    s.step();
    // check is off after the first frame here, unlike the watcher of mission 1, yet a death before
    // the rope arrives is still noticed and loses.
    EXPECT_FALSE(w.check);
    if (rope) s.enter("Rope");
    s.kill("climber");
    s.step(2);
    EXPECT_EQ(s.result(), rope ? "complete" : "failed");
  }
}

TEST(level_4_failedTest, TheGunmanAtTheGroupDrawsThenTheGroupAndHeRun) {
  FirstGenerationScene s;
  auto& w = s.volume("Group").add_component<level_4_failed>();
  // The position in the list matters: the first person gets the "talk" animation and the second
  // "cell_talk".
  for (int i = 0; i < 3; ++i) w.civil.emplace_back(&s.person("civil " + std::to_string(i)));
  w.civil_enemy = &s.person("gunman");
  w.gun = &s.make("Pistol");
  s.step();
  // The pistol was created visible, so it is the watcher's start that hides it.
  EXPECT_FALSE(w.gun->active_self());
  EXPECT_TRUE(w.civil[0]->get_component<Animator>()->get_bool("talk"));
  EXPECT_TRUE(w.civil[1]->get_component<Animator>()->get_bool("cell_talk"));
  // The agents are switched off while the group talks, so being enabled later is the sign that
  // somebody has started to run.
  for (auto& c : w.civil) EXPECT_FALSE(c->get_component<NavAgent>()->enabled());
  s.enter("civil_enemy");
  // The arrival starts a sequence and does not lose the mission by itself, unlike arrivals in
  // several other missions.
  EXPECT_EQ(s.result(), "null");
  EXPECT_TRUE(w.gun->active_self());
  EXPECT_TRUE(w.civil_enemy->get_component<Animator>()->get_bool("draw_gun"));
  EXPECT_FALSE(w.civil_enemy->get_component<NavAgent>()->enabled());
  // The sequence has two stages: the civilians are released after kFleeDelay, while the gunman
  // stays put.
  s.run_for(level_4_failed::kFleeDelay + 0.1);
  for (auto& c : w.civil) EXPECT_TRUE(c->get_component<NavAgent>()->enabled());
  EXPECT_FALSE(w.civil_enemy->get_component<NavAgent>()->enabled());
  // The 0.1 s from the previous wait carries over, so this check also falls just after the
  // gunman's own delay, counted from the group's flight.
  s.run_for(level_4_failed::kGunmanRunDelay);
  EXPECT_TRUE(w.civil_enemy->get_component<NavAgent>()->enabled());
}

TEST(level_4_failedTest, TheGunmanWinsAndAnyCivilianButTheFirstLoses) {
  struct Case {
    const char* killed;
    const char* result;
  };
  // Killing "civil 0" leaves the result at "null", so the first entry in the list is treated
  // differently from the last.
  for (Case c : {Case{"gunman", "complete"}, Case{"civil 2", "failed"}, Case{"civil 0", "null"}}) {
    SCOPED_TRACE(c.killed);
    FirstGenerationScene s;
    // gun is left unset in this test, so the watcher has to start and decide without a pistol.
    auto& w = s.volume("Group").add_component<level_4_failed>();
    for (int i = 0; i < 3; ++i) w.civil.emplace_back(&s.person("civil " + std::to_string(i)));
    w.civil_enemy = &s.person("gunman");
    s.step();
    s.kill(c.killed);
    s.step(2);
    EXPECT_EQ(s.result(), c.result);
  }
}

}  // namespace
}  // namespace game::testing
