// The completion panel's reward display: what it pays, what its rows read, when each part of the
// panel appears, and the doubled reward that the outcome controller pays through it.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ScriptedAdService.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/rules/CompleteMissionAnimatedScore.h"
#include "game/rules/GameStat.h"
#include "tests/FrameTimes.h"

using namespace eng;
using game::CompleteMissionAnimatedScore;

namespace {

// A test sets the save with complete_mission(), then opens the panel with open_and_run(). The
// order matters because the reward is worked out and paid when the panel starts, from the values
// stored at that moment.
class CompleteMissionAnimatedScoreTest : public ::testing::Test {
 protected:
  CompleteMissionAnimatedScoreTest() : app_(options()) {
    // Collects errors from the start, so a test can ask for none at all or for one with a certain
    // text.
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    app_.scenes().add("Menu Scene", [](App& app) { app.create_object("Menu"); });
    panel_ = &app_.create_object("CompletePanel");
    // Switched off before the component is added, so the panel does not start until a test opens
    // it. By then the fields below are filled and the save is written.
    panel_->set_active(false);
    score_ = &panel_->add_component<CompleteMissionAnimatedScore>();
    score_->MissionRewardText = row("MissionRow");
    score_->EnemiesKilledReward = row("EnemiesRow");
    score_->HeadshotText = row("HeadshotRow");
    score_->TotalText = row("TotalRow");
    score_->double_reward_text1 = &labelled("Double1");
    score_->double_reward_text2 = &labelled("Double2");
    score_->double_you_coin_btn = &hidden("DoubleButton");
    score_->Glow = &hidden("Glow");
    score_->NextButton = button("Next");
    score_->RestartButton = button("Restart");
    // One reward for each of the missions 0 to 48. A test that needs another amount overwrites its
    // own entry; the others pay 100.
    score_->LevelRewards.assign(49, 100);
  }

  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<Text>("Text");
    reg->add<Button>("Button");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  // Parented to panel_, so the panel object has to exist before this helper or the ones below are
  // called.
  GameObject& hidden(const char* name) {
    GameObject& o = app_.create_object(name, panel_);
    o.set_active(false);
    return o;
  }
  GameObject& labelled(const char* name) {
    GameObject& o = app_.create_object(name, panel_);
    o.add_component<Text>();
    return o;
  }
  // A hidden row with its text as its child.
  Text* row(const char* name) {
    // The caller gets the text, while the object that the panel switches on is the row above it.
    // Tests reach the row through parent().
    GameObject& r = hidden(name);
    return &app_.create_object(std::string(name) + " Text", &r).add_component<Text>();
  }
  Button* button(const char* name) {
    Button& b = hidden(name).add_component<Button>();
    // Starts locked, so that a test can see the panel unlock it as well as show it.
    b.interactable = false;
    return &b;
  }

  // Writes what the mission leaves behind for the panel: the 0-based mission, the points for body
  // and head shots, and the coins owned before the reward.
  void complete_mission(int index, int body, int head, int coins) {
    app_.prefs().set_int(keys::level_num, index);
    app_.prefs().set_int(keys::body_shot_score, body);
    app_.prefs().set_int(keys::head_shot_score, head);
    app_.prefs().set_int(keys::coins, coins);
  }

  // Opens the panel and steps until `seconds` of game time have passed since it started.
  void open_and_run(double seconds) {
    panel_->set_active(true);
    app_.step(kFrame64);
    // Taken after the first frame, the one in which the panel starts, so times count from the
    // start and not from the activation. open_and_run(0) therefore stops right after that frame.
    opened_at_ = app_.clock().time;
    run_until(seconds);
  }
  void run_until(double seconds) {
    while (app_.clock().time - opened_at_ < seconds - 1e-9) app_.step(kFrame64);
  }
  std::string text_of(GameObject* o) { return o->get_component<Text>()->text; }

  App app_;
  std::vector<std::string> errors_;
  GameObject* panel_ = nullptr;
  CompleteMissionAnimatedScore* score_ = nullptr;
  // Clock time of the panel's first frame; run_until() measures from it, so its argument is a time
  // since opening and not a further duration.
  double opened_at_ = 0;
};

// The total is 500 + 300 + 400 = 1200, which makes 50 coins 1250 and is offered doubled as 2400.
TEST_F(CompleteMissionAnimatedScoreTest, PaysMissionRewardAndShotPointsOnceAndShowsThemWithTheDoubledAmount) {
  score_->LevelRewards[7] = 500;
  complete_mission(7, 300, 400, 50);
  open_and_run(0);
  EXPECT_EQ(score_->MissionRewardText->text, "500");
  EXPECT_EQ(score_->EnemiesKilledReward->text, "300");
  EXPECT_EQ(score_->HeadshotText->text, "400");
  EXPECT_EQ(score_->TotalText->text, "1200");
  EXPECT_EQ(score_->TotalReward, 1200);
  EXPECT_EQ(app_.prefs().get_int(keys::coins), 1250);
  EXPECT_EQ(score_->doubled_reward_counter, 2400);
  EXPECT_EQ(text_of(score_->double_reward_text1.get()), "2400");
  EXPECT_EQ(text_of(score_->double_reward_text2.get()), "2400");
  EXPECT_EQ(CompleteMissionAnimatedScore::instance(app_), score_);

  // Closing and reopening the panel does not pay again.
  run_until(3);
  // Closed at 3 s, after the last part has appeared at 2.5 s. A second payment on reopening would
  // bring the coins to 2450.
  panel_->set_active(false);
  app_.step(kFrame64);
  panel_->set_active(true);
  app_.step(kFrame64);
  EXPECT_EQ(app_.prefs().get_int(keys::coins), 1250);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(CompleteMissionAnimatedScoreTest, RevealsRowsThenTheDoublingButtonThenTheNavigation) {
  complete_mission(0, 100, 0, 0);
  struct Step {
    const char* what;
    GameObject* object;
    // Seconds since the panel's first frame.
    double appears_at;
  };
  const std::vector<Step> steps = {
      {"mission reward row", score_->MissionRewardText->game_object().parent(), 0},
      {"enemies killed row", score_->EnemiesKilledReward->game_object().parent(), 0.75},
      {"head-shot row", score_->HeadshotText->game_object().parent(), 1.25},
      {"total row", score_->TotalText->game_object().parent(), 1.75},
      {"doubling button", score_->double_you_coin_btn.get(), 2.25},
      {"glow", score_->Glow.get(), 2.5},
      {"next button", &score_->NextButton->game_object(), 2.5},
      {"restart button", &score_->RestartButton->game_object(), 2.5},
  };
  // First time each part was seen active, by its name in the table. Later frames do not overwrite
  // it.
  std::map<std::string, double> seen;
  panel_->set_active(true);
  app_.step(kFrame64);
  opened_at_ = app_.clock().time;
  // Looks before it steps, so what is visible in the first frame is recorded at 0, as the mission
  // reward row needs.
  while (app_.clock().time - opened_at_ < 3) {
    for (const Step& s : steps)
      if (s.object->active_self() && !seen.count(s.what)) seen[s.what] = app_.clock().time - opened_at_;
    app_.step(kFrame64);
  }
  for (const Step& s : steps) {
    // Stops here for a part that never appeared; otherwise the lookup below would insert a time of
    // 0 and compare that.
    ASSERT_TRUE(seen.count(s.what)) << s.what << " never appeared";
    // A part can only be seen on a frame, so it may show up to one frame away from its nominal
    // time. The tiny extra absorbs rounding.
    EXPECT_NEAR(seen[s.what], s.appears_at, kFrame64 + 1e-9) << s.what;
  }
  EXPECT_TRUE(score_->NextButton->interactable);
  EXPECT_TRUE(score_->RestartButton->interactable);
}

TEST_F(CompleteMissionAnimatedScoreTest, NavigationButtonsStayLockedUntilTheRevealEnds) {
  complete_mission(0, 0, 0, 0);
  // The doubling button is due at this moment, but the navigation comes a quarter of a second
  // later.
  open_and_run(2.25);
  EXPECT_FALSE(score_->NextButton->interactable);
  EXPECT_FALSE(score_->NextButton->game_object().active_self());
  EXPECT_FALSE(score_->RestartButton->interactable);
  // One frame past the end of the reveal, so that the frame which unlocks the buttons has surely
  // run.
  run_until(2.5 + kFrame64);
  EXPECT_TRUE(score_->NextButton->interactable);
  EXPECT_TRUE(score_->RestartButton->game_object().active_self());
}

TEST_F(CompleteMissionAnimatedScoreTest, AMissionMissingFromTheRewardListStillPaysTheShotPointsAndSaysWhere) {
  // Ten entries cover missions 0 to 9, so mission 48 has none. Its reward counts as 0 and the
  // total is the shot points alone, 200 + 600 = 800.
  score_->LevelRewards.assign(10, 700);
  complete_mission(48, 200, 600, 0);
  open_and_run(0);
  EXPECT_EQ(score_->Reward1, 0);
  EXPECT_EQ(score_->TotalReward, 800);
  EXPECT_EQ(app_.prefs().get_int(keys::coins), 800);
  // Has to hold before errors_[0] is read below. The message must name both the list and the
  // mission index.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("LevelRewards"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("48"), std::string::npos) << errors_[0];
}

// The outcome controller's doubled reward reads TotalReward from the panel by name.
TEST_F(CompleteMissionAnimatedScoreTest, TheDoubledRewardPaysThePanelsTotalASecondTime) {
  // Switches the services to their scripted versions before the outcome controller is created.
  app_.system<Services>().use_scripted();
  auto& stat = app_.create_object("Veltor Script").add_component<game::GameStat>();
  stat.reward_panel = &app_.create_object("reward_panel");
  stat.total_reward_mission_text = &app_.create_object("Reward").add_component<Text>();
  stat.double_reward_text = &app_.create_object("Doubled").add_component<Text>();
  score_->LevelRewards[3] = 400;
  // 400 for the mission and 100 for each kind of shot: the panel pays 600 by itself when it
  // starts.
  complete_mission(3, 100, 100, 0);
  open_and_run(0);
  EXPECT_EQ(app_.prefs().get_int(keys::coins), 600);
  // Fills the two texts from the panel's total, 600 and twice 600. Together with the call to
  // AddCoinsToReward below it adds 600 to the coins once more, not 1200.
  stat.AddCoinsToReward_complete_panel();
  EXPECT_EQ(stat.total_reward_mission_text->text, "600");
  EXPECT_EQ(stat.double_reward_text->text, "1200");
  stat.AddCoinsToReward();
  EXPECT_EQ(app_.prefs().get_int(keys::coins), 1200);
  // The text after << is evaluated only if the check fails, so errors_[0] is not read while the
  // list is empty.
  EXPECT_TRUE(errors_.empty()) << errors_[0];
}

// A save at the edge of the coin range keeps the largest amount instead of wrapping negative, and
// shot points that overflow the total show the largest total and doubled reward.
TEST_F(CompleteMissionAnimatedScoreTest, RewardsAndCoinsStopAtTheLargestAmount) {
  struct Case {
    int body, head, coins;
    int total, doubled, coins_after;
  };
  // Mission 0 adds 100 in every row. In the first, 200 + 50 + 100 = 350 is added to 1000. In the
  // third the sum would pass the limit by 250 and stops there. In the last the total still fits,
  // but its double does not, and a negative balance of -5 is added as it stands, which leaves 95
  // above INT_MAX / 2.
  const Case cases[] = {
      {200, 50, 1000, 350, 700, 1350},
      {0, 0, INT_MAX, 100, 200, INT_MAX},
      {200, 50, INT_MAX - 100, 350, 700, INT_MAX},
      {INT_MAX, 0, 0, INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX / 2, 0, -5, INT_MAX / 2 + 100, INT_MAX, INT_MAX / 2 + 95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.body) + " + " + std::to_string(c.head) + " onto " +
                 std::to_string(c.coins));
    // Has to come before start(), which reads these values. No frame is run in this test: total,
    // double and coins are all settled when start() returns.
    complete_mission(0, c.body, c.head, c.coins);
    // Each case is a fresh completion: the panel works out and pays its reward when it starts.
    score_->start();
    EXPECT_EQ(score_->TotalReward, c.total);
    EXPECT_EQ(score_->doubled_reward_counter, c.doubled);
    EXPECT_EQ(app_.prefs().get_int(keys::coins), c.coins_after);
  }
}

}  // namespace
