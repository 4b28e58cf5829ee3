// The workshop missions' scripts: the staged timings of the blast, the rope and the hand-over,
// and the results the scripts write themselves.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts1/level_10.h"
#include "game/characters/scripts1/level_11.h"
#include "game/characters/scripts1/level_13.h"
#include "game/characters/scripts1/level_15.h"
#include "game/characters/scripts1/level_17.h"
#include "game/characters/scripts1/level_2.h"
#include "game/characters/scripts1/level_5.h"
#include "game/characters/watchers1/level_5_failed.h"
#include "game/mission/shot/Hit_Body.h"
#include "tests/game/characters/watchers1/FirstGenerationScene.h"

namespace game::testing {
namespace {

using namespace eng;

// The clock is checked half a second before and half a second after each due moment, so the test
// follows the script's own constants and does not depend on the exact frame of a change.
TEST(level_10Test, TheBlastGoesOffElevenSecondsAfterThePlayerArrivesAndWinsFourSecondsLater) {
  FirstGenerationScene s;
  auto& b = s.volume("Roof").add_component<level_10>();
  // Pointers to the script's own reference fields, so one loop can fill all eight with new
  // objects.
  Ref<GameObject>* parts[] = {&b.Explosion_1, &b.Explosion_2, &b.Explosion_3, &b.fire1,
                              &b.fire2,       &b.building_1,  &b.building_2,  &b.cam};
  int n = 0;
  for (auto* p : parts) *p = &s.make("part " + std::to_string(n++));
  // The first frame lets the script set its opening state: the parts are made visible, and those
  // checked below are hidden by the script, not by the test.
  s.step();
  EXPECT_TRUE(b.building_1->active_self());
  EXPECT_FALSE(b.building_2->active_self() || b.Explosion_1->active_self() || b.cam->active_self());
  // An entry with another tag must leave no timer pending; the player's entry below starts the
  // count.
  s.enter("Untagged");
  EXPECT_FALSE(b.is_invoking());
  s.enter("Player");
  s.run_for(level_10::kCharge - 0.5);
  EXPECT_FALSE(b.Explosion_2->active_self());
  s.run_for(1.0);
  EXPECT_TRUE(b.Explosion_1->active_self() && b.Explosion_3->active_self() && b.fire2->active_self());
  EXPECT_FALSE(b.building_1->active_self());
  EXPECT_TRUE(b.building_2->active_self());
  EXPECT_TRUE(b.cam->active_self());
  // The blast alone decides nothing: the result reads "null" until the script writes one.
  EXPECT_EQ(s.result(), "null");
  // The clock stands half a second past the blast, so a full camera time from here ends half a
  // second after the camera is due to go off.
  s.run_for(level_10::kBlastCamera);
  EXPECT_FALSE(b.cam->active_self());
  EXPECT_EQ(s.result(), "complete");
}

TEST(level_11Test, TheRopeSwapsAndTheCivilianLosesTwentyNineSecondsLater) {
  FirstGenerationScene s;
  auto& r = s.volume("Rope").add_component<level_11>();
  r.rp1 = &s.make("rope hanging");
  r.rp2 = &s.make("rope climbed");
  r.ch1 = &s.make("climber");
  r.ch2 = &s.make("climber up");
  GameObject& cabin = s.make("cabin");
  cabin.add_component<BoxCollider>();
  r.cabin = &cabin;
  r.anim = &s.make("climber anim").add_component<Animator>();
  s.step();
  EXPECT_TRUE(r.rp1->active_self());
  EXPECT_FALSE(r.rp2->active_self());
  // The rope's entry swaps the ropes and starts the climb animation; the climbers are swapped
  // later, on the timer that the civilian's entry starts.
  s.enter("Rope");
  EXPECT_TRUE(r.rp2->active_self());
  EXPECT_FALSE(r.rp1->active_self());
  EXPECT_TRUE(r.anim->get_bool("rope_climb"));
  s.enter("Civilian");
  EXPECT_FALSE(cabin.get_component<BoxCollider>()->enabled());
  s.run_for(level_11::kClimb + 0.1);
  EXPECT_FALSE(r.ch1->active_self());
  EXPECT_FALSE(r.rp2->active_self());
  EXPECT_TRUE(r.ch2->active_self());
  // The climb ended 0.1 s ago, so this stops 0.4 s short of the escape, and the 0.6 s below passes
  // it by 0.2 s.
  s.run_for(level_11::kEscape - 0.5);
  EXPECT_EQ(s.result(), "null");
  s.run_for(0.6);
  EXPECT_EQ(s.result(), "failed");
}

TEST(level_17Test, TheGangsterWinsTheSecurityManLosesAndTheGangsterIsTestedFirst) {
  struct Case {
    bool gangster, security;
    const char* result;
  };
  // With both dead in the same frame the mission is still won, which shows that the gangster is
  // tested before the security man.
  for (Case c : {Case{true, false, "complete"}, Case{false, true, "failed"}, Case{true, true, "complete"},
                 Case{false, false, "null"}}) {
    SCOPED_TRACE(std::string(c.result));
    FirstGenerationScene s;
    auto& w = s.make("Script").add_component<level_17>();
    w.civil_gangster = &s.person("gangster");
    w.civil_security = &s.person("security");
    s.step();
    if (c.gangster) s.kill("gangster");
    if (c.security) s.kill("security");
    s.step(2);
    // Taking the result also clears it, so a second write by the script would be seen below.
    EXPECT_EQ(s.take_result(), c.result);
    // After a decided mission the security man's death must change nothing. In the undecided case
    // this same death is a real loss, so the check below leaves that case out.
    if (s.people.count("security")) s.kill("security");
    s.step(2);
    if (std::string(c.result) != "null") {
      EXPECT_EQ(s.result(), "null");
    }
  }
}

TEST(level_5Test, TheMenMeetShakeHandsAndTheCaseChangesHandsTwelveSecondsLater) {
  FirstGenerationScene s;
  auto& h = s.volume("Meeting").add_component<level_5>();
  for (int i = 0; i < 2; ++i) {
    GameObject& man = s.person("man " + std::to_string(i));
    h.civilians.emplace_back(&man);
    h.animate.emplace_back(man.get_component<Animator>());
    // The first goal and the first case start visible and the second ones hidden, so the hand-over
    // shows as both pairs swapping.
    h.goal.emplace_back(&s.make("goal " + std::to_string(i), nullptr, i == 0));
    h.brief_case.emplace_back(&s.make("case " + std::to_string(i), nullptr, i == 0));
  }
  // Both flags start opposite to what the script should write, so the checks after the first frame
  // can't pass on values left untouched.
  level_5_failed::statics(s.app()).check = true;
  level_5_failed::statics(s.app()).check1 = false;
  s.step();
  EXPECT_TRUE(level_5_failed::statics(s.app()).check1);
  EXPECT_FALSE(level_5_failed::statics(s.app()).check);
  EXPECT_TRUE(h.animate[0]->get_bool("walk") && h.animate[1]->get_bool("walk"));
  // One entry is enough for both men: the checks look at the turn of the first and the animation
  // of the second.
  s.enter("Civilian");
  EXPECT_NEAR(h.civilians[0]->euler_angles().y, 90, 0.01);
  EXPECT_TRUE(h.animate[1]->get_bool("hand_shake") && h.animate[1]->get_bool("waitshift"));
  s.run_for(level_5::kHandShake - 0.5);
  EXPECT_TRUE(h.brief_case[0]->active_self());
  s.run_for(1.0);
  EXPECT_FALSE(h.animate[0]->get_bool("hand_shake"));
  EXPECT_TRUE(h.animate[0]->get_bool("shaking_hands_done"));
  // The waiting pose outlasts the handshake; it is not cleared along with "hand_shake".
  EXPECT_TRUE(h.animate[1]->get_bool("waitshift"));
  EXPECT_FALSE(h.brief_case[0]->active_self());
  EXPECT_TRUE(h.brief_case[1]->active_self());
  EXPECT_TRUE(h.goal[1]->active_self());
  EXPECT_FALSE(h.goal[0]->active_self());
}

TEST(level_13Test, ABodyShotSendsTheHostageRunningAndIsConsumed) {
  FirstGenerationScene s;
  auto& h = s.make("Script").add_component<level_13>();
  h.male = &s.person("captor");
  h.female2 = s.person("hostage").get_component<Animator>();
  s.step();
  EXPECT_TRUE(h.male->get_component<Animator>()->get_bool("villian"));
  EXPECT_TRUE(h.female2->get_bool("victim"));
  EXPECT_FALSE(h.female2->get_bool("hostage_run"));
  // Stands in for a hit on a body: the script reads this shared flag on its next frame.
  s.app().statics<Hit_BodyStatics>().body_shot = true;
  s.step();
  EXPECT_TRUE(h.female2->get_bool("hostage_run"));
  // The script lowers the flag itself, so one shot is not taken for a new one on the next frame.
  EXPECT_FALSE(s.app().statics<Hit_BodyStatics>().body_shot);
}

TEST(level_2Test, TheCivilianLeavesTheParcelAtTheSpot) {
  FirstGenerationScene s;
  auto& p = s.volume("Spot").add_component<level_2>();
  p.p1 = &s.make("carried");
  p.p2 = &s.make("left");
  s.step();
  EXPECT_FALSE(p.p2->active_self());
  // Something other than the civilian enters the spot, and the parcel must stay in his hands.
  s.enter("floor");
  EXPECT_TRUE(p.p1->active_self());
  s.enter("Civilian");
  EXPECT_FALSE(p.p1->active_self());
  EXPECT_TRUE(p.p2->active_self());
}

TEST(level_15Test, TheVictimPraysAndThePerpetratorAims) {
  FirstGenerationScene s;
  auto& e = s.make("Script").add_component<level_15>();
  e.animvictim = s.person("victim").get_component<Animator>();
  e.animvillian = s.person("perp").get_component<Animator>();
  // Both poses are set without any trigger or timer, so one frame is enough.
  s.step();
  EXPECT_TRUE(e.animvictim->get_bool("pray"));
  EXPECT_TRUE(e.animvillian->get_bool("aim"));
}

}  // namespace
}  // namespace game::testing
