// The score run of mission 41: when each wave of assassins breaks cover, that everyone halts once
// the last enemy is down, and the score line on the screen.
#include <array>
#include <string>

#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/characters/scripts/Level41Work.h"
#include "game/characters/scripts/level42work.h"
#include "game/common/Keys.h"
#include "game/rules/mission_briefing_script.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Covers two score scripts that share one score line, and the waves that belong to the first of
// them. script() creates ten assassins and fills the script's slots in wave order, and running()
// counts the runners in each wave. The tests lower TotalEnemies and let time pass. score_text()
// supplies the briefing's text object to the tests that read the score.
class Level41WorkTest : public ScriptScene {
 protected:
  Level41Work& script() {
    auto& s = app().create_object("script").add_component<Level41Work>();
    for (int i = 0; i < 10; ++i) people_[i] = person("assassin " + std::to_string(i));
    // people_[i] takes slot i, so this order fixes the waves as 0-3, 4-6 and 7-9. running() splits
    // at the same two borders.
    eng::Ref<eng::GameObject>* slots[] = {
        &s.WhiteAssasin1, &s.WhiteAssasin2, &s.BlackAssasin1, &s.BlackAssasin2, &s.WhiteAssasin3,
        &s.WhiteAssasin4, &s.WhiteAssasin5, &s.BlackAssasin3, &s.BlackAssasin4, &s.BlackAssasin5};
    for (int i = 0; i < 10; ++i) *slots[i] = people_[i].obj;
    return s;
  }
  // How many of the first wave (0-3), the second (4-6) and the third (7-9) are running.
  std::array<int, 3> running() const {
    std::array<int, 3> n{};
    for (int i = 0; i < 10; ++i) n[i < 4 ? 0 : i < 7 ? 1 : 2] += people_[i].ai->run ? 1 : 0;
    return n;
  }
  eng::Text& score_text() {
    auto& briefing = app().create_object("briefing").add_component<mission_briefing_script>();
    briefing.score_text = &app().create_object("ScoreText").add_component<eng::Text>();
    // Disabled on purpose: the script has to switch the line on as well as fill it.
    briefing.score_text->set_enabled(false);
    return *briefing.score_text;
  }
  Person people_[10];
};

TEST_F(Level41WorkTest, SevenLeftSendsTheThreeWavesOneTwoAndSevenSecondsLater) {
  script();
  counter->TotalEnemies = 8;
  // Two seconds is past the arming time, so nobody moving is due to the count of eight.
  run_until(2);
  EXPECT_EQ(running(), (std::array<int, 3>{0, 0, 0})) << "eight left: nobody moves";
  counter->TotalEnemies = 7;
  // Taken before the script has seen the seven. The margin of 0.05 s in the checks has to cover
  // that frame.
  const double t0 = now();
  struct Check {
    double at;
    std::array<int, 3> running;
  };
  // The first wave goes at 1 s, and the other two 2 s and 7 s after it, at 3 s and 8 s.
  for (Check c : {Check{0.95, {0, 0, 0}}, Check{1.05, {4, 0, 0}}, Check{2.95, {4, 0, 0}},
                  Check{3.05, {4, 3, 0}}, Check{7.95, {4, 3, 0}}, Check{8.05, {4, 3, 3}}}) {
    run_until(t0 + c.at);
    EXPECT_EQ(running(), c.running) << c.at << " s after seven were left";
  }
}

TEST_F(Level41WorkTest, NotArmedInItsFirstSecondAndTheWavesComeOnce) {
  Level41Work& s = script();
  // Below seven and never exactly seven, so a script testing for equality would fail here.
  counter->TotalEnemies = 5;
  run_until(Level41Work::kArmDelay - 0.05);
  EXPECT_FALSE(s.flag);
  run_until(Level41Work::kArmDelay + 0.05);
  EXPECT_FALSE(s.flag) << "armed and at once fired: five left is past seven";
  // flag is down both before arming and after the trigger. The pending StartRun tells the two
  // apart.
  EXPECT_TRUE(s.is_invoking("StartRun"));
  // Nine seconds outlast the third wave at 8 s, so no order is left to undo the reset of run
  // below.
  run_until(now() + 9);
  for (Person& p : people_) p.ai->run = false;
  // A further drop below seven must not start the waves a second time.
  counter->TotalEnemies = 4;
  run_until(now() + 9);
  EXPECT_EQ(running(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Level41WorkTest, TheLastEnemyDownHaltsEveryoneStillThereButNotTheFallen) {
  script();
  counter->TotalEnemies = 7;
  run_until(10);
  // The fallen one is left out of both loops below, which start at 1.
  kill(people_[0]);
  counter->TotalEnemies = 0;
  // Long enough for the halt to be ordered, too short for it to be carried out, so halt_invoke is
  // still pending.
  run_until(now() + 0.2);
  for (int i = 1; i < 10; ++i) EXPECT_TRUE(people_[i].ai->is_invoking("halt_invoke")) << i;
  run_until(now() + Behaviour_AI::kHaltDelay);
  for (int i = 1; i < 10; ++i) EXPECT_FALSE(people_[i].ai->run) << i;
}

TEST_F(Level41WorkTest, TheScoreLineFollowsTheTotalScoreEveryFrame) {
  eng::Text& text = score_text();
  script();
  // Three values in one scene show that the line is rewritten on the frame after a change, not
  // just filled once.
  for (int score : {0, 200, 900}) {
    app().prefs().set_int(keys::total_score, score);
    step();
    EXPECT_TRUE(text.enabled());
    EXPECT_EQ(text.text, "Score " + std::to_string(score));
  }
}

TEST_F(Level41WorkTest, TheOtherScoreRunShowsTheSameLineAndNothingElse) {
  eng::Text& text = score_text();
  Person bystander = person("bystander");
  app().create_object("script").add_component<level42work>();
  app().prefs().set_int(keys::total_score, 300);
  // No enemies left, and still the bystander must not be set running.
  counter->TotalEnemies = 0;
  run_until(3);
  EXPECT_TRUE(text.enabled());
  EXPECT_EQ(text.text, "Score 300");
  EXPECT_FALSE(bystander.ai->run);
}

}  // namespace
}  // namespace game::testing
