// The outcome controller: every failure entry's delay and reason, completion and the progress it
// stores, the per-scene counters, the doubled reward, skipping, the next-mission button, restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ScriptedAdService.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/common/Keys.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/CompleteMissionAnimatedScore.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/mission_initial_work.h"
#include "game/shell/NewSplashScript.h"
#include "game/shell/ads/_ads_manager.h"

using namespace eng;
using game::GameStat;
using game::GameStatStatics;
using game::mission_initial_work;

namespace {

// Drives the outcome controller through failures, completion, rewards, skipping and restart in a
// mission scene built in code. A test sets the fixture's switches and the preferences, calls open
// to load the scene and run its first frame, calls an entry of GameStat and lets time pass with
// run. Results are read from the panels and texts, the preferences, the scripted adverts and
// analytics, and the logged errors. Preferences, class statics and the adverts manager outlive a
// scene load, so tests that loop over cases reset them or compare with a value taken beforehand.
struct MissionScene {
  GameStat* stat = nullptr;
  Canvas* panels = nullptr;
  Canvas* controls = nullptr;
  Text* reason = nullptr;
  Text* cheer = nullptr;
  Text* reward = nullptr;
  Text* doubled = nullptr;
};

class GameStatTest : public ::testing::Test {
 protected:
  // app_ is declared before services_, so it is complete when its initialiser asks it for the
  // Services system. Swapping the two members would make that call on an App that does not exist
  // yet.
  GameStatTest() : app_(options()), services_(app_.system<Services>().use_scripted()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    // The order of these calls matters: the menu is added second and so has index 1, which the
    // skipping test checks.
    app_.scenes().add("Splash", [](App&) {});
    app_.scenes().add("Menu Scene", [](App& app) { app.create_object("Menu"); });
    app_.scenes().add("MyLevels", [this](App& app) { build_mission_scene(app); });
  }

  // Static because it runs while app_ is being initialised, before the other members of the
  // fixture exist.
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<game::Behaviour_AI>("Behaviour_AI");
    reg->add<game::DamageManager>("DamageManager");
    reg->add<Canvas>("Canvas");
    reg->add<Text>("Text");
    game::register_shell_classes(*reg);  // the splash counters a result raises
    game::register_ads_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  GameObject& object(App& app, const char* name, bool active) {
    GameObject& o = app.create_object(name);
    o.set_active(active);
    return o;
  }

  // Runs again at every load of MyLevels and reads the with_ switches, reward_ and statements_ at
  // that moment. A test must set them before open; a later change has no effect on the scene
  // already built.
  void build_mission_scene(App& app) {
    GameObject& veltor = app.create_object("Veltor Script");
    auto& s = veltor.add_component<GameStat>();
    s.PausePanel = &object(app, "PausePanel", false);
    s.CompletePanel = &object(app, "CompletePanel", false);
    s.FailPanel = &object(app, "FailPanel", false);
    s.TopBar_complete = &object(app, "TopBar_complete", false);
    s.TopBar_fail = &object(app, "TopBar_fail", false);
    GameObject& panels = object(app, "CanvasOfPanel", true);
    panels.add_component<Canvas>();
    s.CanvasOfPanel = &panels;
    GameObject& controls = object(app, "CFCanvas", true);
    controls.add_component<Canvas>();
    s.CFCanvas = &controls;
    s.FailReason = &object(app, "FailReason", true).add_component<Text>();
    s.CompleteText = &object(app, "CompleteText", true).add_component<Text>();
    s.total_reward_mission_text = &object(app, "Reward", true).add_component<Text>();
    s.double_reward_text = &object(app, "Doubled", true).add_component<Text>();
    s.GunView = &object(app, "GunView", true);
    s.Scope = &object(app, "Scope", true);
    s.reward_panel = &object(app, "reward_panel", false);
    s.loading_panel = &object(app, "loading_panel", false);
    s.StealthButton = &object(app, "StealthButton", true);
    s.home_btn = &object(app, "home_btn", true);
    s.ComplpeteNativeObj = &object(app, "Native", true);
    s.fail_reason_statements = statements_;
    object(app, "Level(Clone)", true).add_component<mission_initial_work>();
    if (with_briefing_) object(app, "Briefing", true).add_component<game::mission_briefing_script>();
    // The completion panel works its total out of the mission reward alone (no shot points).
    if (with_panel_)
      object(app, "Complete Reward", true).add_component<game::CompleteMissionAnimatedScore>().LevelRewards =
          std::vector<int>(49, reward_);
    // The manager of the first scene runs on; its mark from an earlier mission must not carry over.
    if (with_ads_) object(app, "Ads", true).add_component<game::_ads_manager>();
    // Instance may return a manager that began in an earlier scene, or null when with_ads_ is off.
    // Setting its mark here gives the new GameStat something to clear, which the next-button and
    // start tests rely on.
    if (game::_ads_manager* running = game::_ads_manager::Instance(app))
      running->rewarded_comp_ad_check = true;
  }

  // A fresh mission scene for mission `index`, after one frame (GameStat has started).
  MissionScene open(int index) {
    // The mission is stored before the scene loads, so code that reads it while waking or starting
    // sees the new index.
    app_.prefs().set_int(keys::level_num, index);
    app_.prefs().set_int(keys::level_num1, index);
    app_.scenes().load_now("MyLevels");
    app_.step(1.0 / 60);
    // The pointers gathered here belong to the scene just loaded. The next load destroys those
    // objects, so the result must not be used after another open or once the menu has opened.
    MissionScene s;
    s.stat = GameStat::instance(app_);
    s.panels = s.stat->CanvasOfPanel->get_component<Canvas>();
    s.controls = s.stat->CFCanvas->get_component<Canvas>();
    s.reason = s.stat->FailReason.get();
    s.cheer = s.stat->CompleteText.get();
    s.reward = s.stat->total_reward_mission_text.get();
    s.doubled = s.stat->double_reward_text.get();
    return s;
  }

  void run(double seconds, double dt = 0.01) {
    // Rounds to whole frames: 2.05 seconds at 0.01 is 205 steps. Truncation alone could give one
    // less, which matters to tests that look just before and just after a deadline.
    int n = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < n; ++i) app_.step(dt);
  }

  // Returns a reference to state kept by the App, not by the scene. Its counters carry on from one
  // open to the next within a test.
  game::NewSplashScriptStatics& splash() { return game::NewSplashScript::statics(app_); }
  game::_ads_manager* ads() { return game::_ads_manager::Instance(app_); }

  App app_;
  ScriptedServices services_;
  std::vector<std::string> errors_;
  std::vector<std::string> statements_;
  // Clearing one of these before open leaves that object out of the scene, to show what GameStat
  // does without it.
  bool with_briefing_ = true;
  bool with_panel_ = true;
  bool with_ads_ = true;
  int reward_ = 600;
};

TEST_F(GameStatTest, EachFailureEntryShowsItsReasonAfterItsOwnDelay) {
  struct Case {
    const char* entry;
    void (GameStat::*run)();
    int mission;
    double delay;
    const char* reason;
    bool controls_off_at_once;
  };
  // FailFun2 chooses its reason by mission: 5, 13, and the pair 6 and 14 have their own texts, and
  // the other missions tried, 0 and 20, fall back to the lost target. FailFun2_new shares the
  // texts for 13 and the fallback but switches the controls off at once instead of with the panel.
  const Case cases[] = {
      {"FailFun", &GameStat::FailFun, 3, 4.0, "你杀死了无辜的人.", false},
      {"FailFun1", &GameStat::FailFun1, 3, 1.0, "没子弹了", false},
      {"FailFun2", &GameStat::FailFun2, 5, 3.0, "人质被歹徒杀害.", false},
      {"FailFun2", &GameStat::FailFun2, 13, 3.0, "银行系统被黑客入侵.", false},
      {"FailFun2", &GameStat::FailFun2, 6, 3.0, "目标超出你的枪射程，去买把好枪吧。", false},
      {"FailFun2", &GameStat::FailFun2, 14, 3.0, "目标超出你的枪射程，去买把好枪吧。", false},
      {"FailFun2", &GameStat::FailFun2, 20, 3.0, "你丢失了你的目标", false},
      {"FailFun2", &GameStat::FailFun2, 0, 3.0, "你丢失了你的目标", false},
      {"FailFun2_new", &GameStat::FailFun2_new, 13, 3.0, "银行系统被黑客入侵.", true},
      {"FailFun2_new", &GameStat::FailFun2_new, 1, 3.0, "你丢失了你的目标", true},
      {"FailFun3", &GameStat::FailFun3, 3, 1.0, "你死了", false},
      {"FailFun4", &GameStat::FailFun4, 34, 0.1, "人质被敌人杀害。", false},
      {"FailFun5", &GameStat::FailFun5, 35, 0.1, "炸弹被放置在建筑物上。", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.entry << " in mission " << k.mission);
    MissionScene s = open(k.mission);
    // The counter survives the scene loads of this loop, so each case checks a rise of one from
    // here rather than a fixed number.
    int splash_a = splash().a;
    (s.stat->*k.run)();
    EXPECT_FALSE(s.stat->CheckPauseFlag);
    EXPECT_TRUE(s.stat->flag_fail);
    EXPECT_FALSE(s.stat->GunView->active_self());
    EXPECT_EQ(!s.controls->enabled(), k.controls_off_at_once);

    // The two runs look 0.03 seconds before and after the deadline. For the shortest delay, 0.1,
    // that is 7 frames and then 6 more, so a panel that opens early or late is caught.
    run(k.delay - 0.03);
    EXPECT_FALSE(s.stat->FailPanel->active_self());
    EXPECT_EQ(s.stat->counter, 0);
    run(0.06);
    EXPECT_TRUE(s.stat->FailPanel->active_self());
    EXPECT_EQ(s.reason->text, k.reason);
    EXPECT_TRUE(s.stat->TopBar_fail->active_self());
    EXPECT_EQ(s.panels->sorting_order, 101);
    EXPECT_FALSE(s.controls->enabled());
    EXPECT_EQ(s.stat->counter, 1);
    EXPECT_EQ(splash().a, splash_a + 1);
    EXPECT_FALSE(s.stat->flag);
    EXPECT_FALSE(s.stat->CompletePanel->active_self());
  }
  EXPECT_TRUE(services_.analytics.events().empty()) << "a failure sends no analytics event";
}

TEST_F(GameStatTest, InnocentKillInLateMissionsShowsTheMissionsOwnStatement) {
  auto list = [](size_t n) {
    std::vector<std::string> v;
    for (size_t i = 0; i < n; ++i) v.push_back("statement " + std::to_string(i));
    return v;
  };
  // An entry that exists but is empty counts as missing, so mission 40 falls back to the general
  // text with this list.
  std::vector<std::string> with_gap = list(49);
  with_gap[40].clear();
  struct Case {
    int mission;
    std::vector<std::string> statements;
    std::string expect;
  };
  // A mission's own statement needs an index of at least 35 that lies inside the list. Missions 34
  // and 35 show the lower limit. For mission 40 a list of 40 ends at index 39 and gives the
  // general text, while a list of 41 just reaches it.
  const Case cases[] = {
      {40, list(49), "statement 40"},     {35, list(49), "statement 35"},
      {48, list(49), "statement 48"},     {34, list(49), "你杀死了无辜的人."},
      {0, list(49), "你杀死了无辜的人."}, {40, list(40), "你杀死了无辜的人."},
      {40, list(41), "statement 40"},     {40, with_gap, "你杀死了无辜的人."},
      {40, {}, "你杀死了无辜的人."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << k.mission << ", " << k.statements.size()
                                    << " statements");
    EXPECT_EQ(GameStat::innocent_kill_reason(k.mission, k.statements), k.expect);
  }
  // The cases above call the static function directly. This part goes through the scene, with the
  // list set before open so that the builder hands it to GameStat.
  statements_ = list(49);
  MissionScene s = open(40);
  s.stat->FailFun();
  run(4.05);
  EXPECT_EQ(s.reason->text, "statement 40");
}

TEST_F(GameStatTest, FailFunHaltsEveryoneAndSetsTheHomeButtonByUser) {
  struct Case {
    int user;
    bool home_before, home_after;
  };
  // User 0 hides the button and user 1 shows it, each starting from the opposite state so that the
  // change is visible. User 2 leaves it alone, which takes two rows to show.
  const Case cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {2, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.user);
    app_.prefs().set_int(keys::user, k.user);
    MissionScene s = open(3);
    s.stat->home_btn->set_active(k.home_before);
    // Created after open, because a guard made earlier would belong to the scene that the load
    // replaces.
    GameObject& guard = app_.create_object("Guard");
    auto& ai = guard.add_component<game::Behaviour_AI>();
    guard.add_component<game::DamageManager>();
    mission_initial_work::instance(app_)->all_humans = {&guard};
    s.stat->FailFun();
    EXPECT_EQ(s.stat->home_btn->active_self(), k.home_after);
    // Checks only that the halt is scheduled; no frame is stepped, so it has not run yet.
    EXPECT_TRUE(ai.is_invoking("halt_invoke"));
  }
}

TEST_F(GameStatTest, QuickResponseRaisesThePanelsAndLeavesTheMessageToItsCaller) {
  MissionScene s = open(44);
  s.stat->fail_quick_responce_fun();
  EXPECT_EQ(s.panels->sorting_order, 101);
  EXPECT_FALSE(s.controls->enabled());
  // Five seconds is longer than the longest failure delay, the 4 seconds of FailFun, so a panel
  // scheduled by mistake would have opened by now.
  run(5);
  EXPECT_FALSE(s.stat->FailPanel->active_self());
  EXPECT_FALSE(s.stat->flag_fail);
  EXPECT_TRUE(s.stat->CheckPauseFlag);
}

TEST_F(GameStatTest, PanelStepsCalledDirectlyShowAtOnce) {
  MissionScene s = open(4);
  // No time passes between the call and the checks. The step opens the panel itself, and the delay
  // belongs to the entry that schedules it, here the one second of FailFun3.
  s.stat->MyFun5();
  EXPECT_TRUE(s.stat->FailPanel->active_self());
  EXPECT_EQ(s.reason->text, "你死了");
}

TEST_F(GameStatTest, CompletionWinsOverALaterFailure) {
  MissionScene s = open(4);
  s.stat->CompleteFun();
  // This failure would be due after one second, before the completion panel at two. Running 2.5
  // seconds passes both deadlines, so the failure was dropped and not just late.
  s.stat->FailFun3();
  run(2.5);
  EXPECT_TRUE(s.stat->CompletePanel->active_self());
  EXPECT_FALSE(s.stat->FailPanel->active_self());
  EXPECT_TRUE(s.stat->StealthButton->active_self());
}

TEST_F(GameStatTest, AFailureEntryCalledTwiceShowsItsPanelTwiceAndMovesTheSceneCountersOnce) {
  MissionScene s = open(4);
  s.stat->FailFun3();
  s.stat->FailFun3();
  run(1.1);
  EXPECT_TRUE(s.stat->FailPanel->active_self());
  // counter moves with each panel step and reaches 2, while the splash counter moves only at the
  // first one in a scene and stays at 1.
  EXPECT_EQ(s.stat->counter, 2);
  EXPECT_EQ(splash().a, 1);
  EXPECT_FALSE(s.stat->StealthButton->active_self()) << "hidden while the failure panel shows";
}

TEST_F(GameStatTest, CompletionStoresProgressOnTheFrontierOnlyAndOpensThePanelTwoSecondsLater) {
  struct Case {
    int mission, level_complete, expect_level_complete;
    const char* event;
  };
  // Progress moves only when the mission equals the stored level_complete: 4 on 4 gives 5. Mission
  // 2 with 5 stored is a replay, and mission 7 with 3 stored lies beyond the frontier; both leave
  // the value alone. The event carries the mission counted from one, so index 4 is reported as 5.
  const Case cases[] = {
      {4, 4, 5, "Level_Complete_5_v42"},     {2, 5, 5, "Level_Complete_3_v42"},
      {0, 0, 1, "Level_Complete_1_v42"},     {7, 3, 3, "Level_Complete_8_v42"},
      {48, 48, 49, "Level_Complete_49_v42"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mission);
    app_.prefs().set_int(keys::level_complete, k.level_complete);
    // Reset for each case, since the preference outlives the scene and every completion here is
    // expected to raise it from 0 to 1.
    app_.prefs().set_int(keys::rate_us, 0);
    MissionScene s = open(k.mission);
    size_t events = services_.analytics.events().size();
    // A copy, not a reference, so these numbers stay put while the live counters move.
    game::NewSplashScriptStatics before = splash();
    s.stat->CompleteFun();
    // Progress is stored at once, before the panel is due. The analytics event is sent only when
    // the panel opens, as the checks around the two runs below show.
    EXPECT_EQ(app_.prefs().get_int(keys::level_complete), k.expect_level_complete);
    EXPECT_EQ(s.stat->a, 1);
    EXPECT_FALSE(s.stat->CheckPauseFlag);
    EXPECT_FALSE(s.stat->GunView->active_self());
    EXPECT_FALSE(s.stat->Scope->active_self());
    const auto& cheers = GameStat::complete_texts();
    EXPECT_NE(std::find(cheers.begin(), cheers.end(), s.cheer->text), cheers.end()) << s.cheer->text;

    run(1.95);
    EXPECT_FALSE(s.stat->CompletePanel->active_self());
    EXPECT_EQ(services_.analytics.events().size(), events);
    run(0.1);
    EXPECT_TRUE(s.stat->CompletePanel->active_self());
    EXPECT_TRUE(s.stat->TopBar_complete->active_self());
    EXPECT_EQ(s.panels->sorting_order, 101);
    EXPECT_FALSE(s.controls->enabled());
    ASSERT_EQ(services_.analytics.events().size(), events + 1);
    EXPECT_EQ(services_.analytics.events().back(),
              (AnalyticsEvent{k.event, {{"level_index", k.mission + 1}}}));
    EXPECT_EQ(s.stat->counter, 1);
    EXPECT_EQ(app_.prefs().get_int(keys::rate_us), 1);
    EXPECT_EQ(splash().a, before.a + 1);
    EXPECT_EQ(splash().b, before.b + 1);
  }
}

TEST_F(GameStatTest, TheRatingCountersMoveOnlyAtTheFirstResultPanelOfAScene) {
  // Starts from 2 so that both a rise and a reset would be seen. The failure panel comes first and
  // uses up the scene's one count, so the completion after it leaves rate_us at 2 and the splash
  // counter b at 0.
  app_.prefs().set_int(keys::rate_us, 2);
  MissionScene s = open(6);
  s.stat->FailFun1();
  run(1.1);
  s.stat->CompleteFun();
  run(2.1);
  EXPECT_TRUE(s.stat->CompletePanel->active_self());
  EXPECT_EQ(app_.prefs().get_int(keys::rate_us), 2);
  EXPECT_EQ(splash().a, 1);
  EXPECT_EQ(splash().b, 0);
}

TEST_F(GameStatTest, TheFifthCompletionMarksTheFirstRating) {
  struct Case {
    int rate_us_before, first_rate_before;
    int first_rate_after, splash_b_after;
  };
  // The rating is marked only when this completion takes rate_us from 4 to 5 and FirstRate is
  // still 0. Starting from 3 or 5 misses the number, and the last row has the mark already.
  const Case cases[] = {{4, 0, 1, 0}, {3, 0, 0, 4}, {5, 0, 0, 4}, {4, 1, 1, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "rate_us " << k.rate_us_before << ", FirstRate "
                                    << k.first_rate_before);
    app_.prefs().set_int(keys::rate_us, k.rate_us_before);
    app_.prefs().set_int(keys::FirstRate, k.first_rate_before);
    splash().b = 3;
    MissionScene s = open(9);
    s.stat->CompleteFun();
    run(2.05);
    // b first rises from 3 to 4 with the panel in each case. Only the case that marks the rating
    // sets it back to 0, within the following second, so it has to be checked both before and
    // after that wait.
    EXPECT_EQ(splash().b, 4);
    run(1.0);
    EXPECT_EQ(app_.prefs().get_int(keys::FirstRate), k.first_rate_after);
    EXPECT_EQ(splash().b, k.splash_b_after);
  }
}

TEST_F(GameStatTest, TheDoubledRewardPaysTotalRewardASecondTimeAfterTheVideo) {
  struct Case {
    int total_reward;
    AdOutcome video;
    const char *shown, *doubled;
    int coins_after_collect;
  };
  // With a reward of 600 the panel shows 600 and 1200, but collecting adds only the second 600, as
  // the first was paid when the completion panel started: 1000 becomes 1600. A reward of 0 still
  // opens the reward panel and pays nothing.
  const Case cases[] = {
      {600, AdOutcome::Complete, "600", "1200", 1600},
      {1200, AdOutcome::Complete, "1200", "2400", 2200},
      {0, AdOutcome::Complete, "0", "0", 1000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.total_reward);
    reward_ = k.total_reward;
    MissionScene s = open(4);
    // The panel paid the reward once as it opened; the coins count from here.
    app_.prefs().set_int(keys::coins, 1000);
    s.stat->CompleteFun();
    run(2.1);
    s.stat->TopBar_complete->set_active(true);
    app_.clock().time_scale = 0.3f;
    // The outcome must be chosen before the video is asked for, because the scripted service uses
    // it for the next advert.
    services_.ads.set_next_outcome(k.video);
    s.stat->double_rewrd_ad_function();
    app_.step(0.01);
    EXPECT_EQ(services_.ads.calls().texts_of("show_rewarded_video").back(), "show_rewarded_video(53)");
    EXPECT_EQ(app_.clock().time_scale, 1.0f);
    EXPECT_FALSE(s.stat->ComplpeteNativeObj->active_self());
    EXPECT_TRUE(s.stat->reward_panel->active_self());
    EXPECT_FALSE(s.stat->TopBar_complete->active_self());
    EXPECT_EQ(s.reward->text, k.shown);
    EXPECT_EQ(s.doubled->text, k.doubled);

    s.stat->AddCoinsToReward();
    s.stat->AddCoinsToReward();  // a second tap before the menu opens pays nothing more
    EXPECT_EQ(app_.prefs().get_int(keys::coins), k.coins_after_collect);
    // The two runs bracket the delay before the menu: the mission scene is still active after 0.15
    // seconds and gone after 0.25. The coins are checked once more afterwards, so a payment made
    // on the way out would show.
    run(0.15);
    EXPECT_EQ(app_.scenes().active_name(), "MyLevels");
    run(0.1);
    EXPECT_EQ(app_.scenes().active_name(), "Menu Scene");
    EXPECT_EQ(app_.statics<GameStatStatics>().DummyStats, 1);
    EXPECT_EQ(app_.prefs().get_int(keys::coins), k.coins_after_collect);
  }
}

TEST_F(GameStatTest, AVideoClosedEarlyGrantsNothing) {
  MissionScene s = open(4);
  s.stat->CompleteFun();
  run(2.1);
  // The same path as the completed video up to this point. Only the outcome differs, so the
  // untouched reward panel and empty text follow from the early close.
  services_.ads.set_next_outcome(AdOutcome::Close);
  s.stat->double_rewrd_ad_function();
  run(0.5);
  EXPECT_FALSE(s.stat->reward_panel->active_self());
  EXPECT_TRUE(s.stat->ComplpeteNativeObj->active_self());
  EXPECT_EQ(s.reward->text, "");
}

TEST_F(GameStatTest, WithoutACompletionPanelTheDoubledRewardSaysSoAndPaysNothing) {
  with_panel_ = false;
  app_.prefs().set_int(keys::coins, 50);
  MissionScene s = open(4);
  // Called directly, without a video, so the missing completion panel is the only thing that stops
  // the reward. The coins set before open stay at 50 throughout, and the two calls together log
  // two errors.
  s.stat->AddCoinsToReward_complete_panel();
  EXPECT_FALSE(s.stat->reward_panel->active_self());
  s.stat->AddCoinsToReward();
  EXPECT_EQ(app_.prefs().get_int(keys::coins), 50);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("CompleteMissionAnimatedScore"), std::string::npos);
}

TEST_F(GameStatTest, SkippingIsFreeUpToMission3AndTakesARewardedSlotAfter) {
  struct Case {
    int mission, level_complete;
    bool through_advert;
    int level_complete_after;
  };
  // Mission 3 is the last free one and mission 4 the first that takes a rewarded slot. Progress
  // follows the same frontier rule as completion: 3 on 3 gives 4, while 3 with 7 stored, or 20
  // with 12, changes nothing.
  const Case cases[] = {
      {0, 0, false, 1}, {3, 3, false, 4}, {3, 7, false, 7}, {4, 4, true, 5}, {20, 12, true, 12},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mission);
    app_.prefs().set_int(keys::level_complete, k.level_complete);
    MissionScene s = open(k.mission);
    size_t events = services_.analytics.events().size();
    // The manager may have run on from the previous case, so its counter is cleared before the
    // skip is judged by it.
    ads()->rewardCounter = 0;
    s.stat->skip_level_by_reward_fun();
    EXPECT_EQ(ads()->rewardCounter, k.through_advert ? 3 : 0);
    EXPECT_EQ(app_.prefs().get_int(keys::level_complete), k.level_complete_after);
    // This has to be checked before the next step, which loads the menu and destroys the panel.
    EXPECT_TRUE(s.stat->loading_panel->active_self());
    EXPECT_EQ(app_.statics<GameStatStatics>().DummyStats, 1);
    ASSERT_EQ(services_.analytics.events().size(), events + 1);
    EXPECT_EQ(services_.analytics.events().back().name,
              "Level_Complete_" + std::to_string(k.mission + 1) + "_v42");
    app_.step(0.01);
    EXPECT_EQ(app_.scenes().active_index(), 1);
  }
}

TEST_F(GameStatTest, SkippingAPaidMissionWithoutTheAdsManagerSaysSo) {
  with_ads_ = false;
  // Mission and stored progress are both 9, so a skip that was granted anyway would show as 10.
  app_.prefs().set_int(keys::level_complete, 9);
  MissionScene s = open(9);
  s.stat->skip_level_by_reward_fun();
  EXPECT_EQ(app_.prefs().get_int(keys::level_complete), 9);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("_ads_manager"), std::string::npos);
}

TEST_F(GameStatTest, NextButtonAsksForTheInterstitialOnOddMissionsUnlessTheRewardWasDoubled) {
  struct Case {
    int mission;
    bool doubled;
    int comp_ads;
    bool promo, loads_menu;
  };
  // Missions 5 and 47 are odd and ask for the advert; 0, 6 and 48 do not. Mission 5 with a doubled
  // reward does not ask either. Mission 48 is the last: it opens the promotion in the briefing and
  // stays in its scene.
  const Case cases[] = {
      {5, false, 1, false, true}, {6, false, 0, false, true},  {5, true, 0, false, true},
      {0, false, 0, false, true}, {47, false, 1, false, true}, {48, false, 0, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mission);
    MissionScene s = open(k.mission);
    ASSERT_FALSE(ads()->rewarded_comp_ad_check) << "cleared before GameStat's first frame";
    ads()->rewarded_comp_ad_check = k.doubled;
    app_.clock().time_scale = 0.5f;
    auto* briefing = game::mission_briefing_script::instance(app_);
    // The manager's total is not reset between cases, so only the difference counts.
    int asked = ads()->completion_interstitials_asked();
    s.stat->NextButton();
    EXPECT_EQ(app_.clock().time_scale, 1.0f);
    EXPECT_EQ(app_.statics<GameStatStatics>().DummyStats, 1);
    EXPECT_EQ(ads()->completion_interstitials_asked() - asked, k.comp_ads);
    // Read before the step below, since loading the menu destroys the briefing.
    EXPECT_EQ(briefing->next_promo_pressed, k.promo);
    app_.step(0.01);
    EXPECT_EQ(app_.scenes().active_name(), k.loads_menu ? "Menu Scene" : "MyLevels");
  }
}

TEST_F(GameStatTest, NextButtonAtTheLastMissionWithoutTheBriefingGoesToTheMenu) {
  with_briefing_ = false;
  open(48);
  GameStat::instance(app_)->NextButton();
  // With no briefing to show the promotion, the last mission goes to the menu like the others,
  // after logging one error.
  app_.step(0.01);
  EXPECT_EQ(app_.scenes().active_name(), "Menu Scene");
  ASSERT_EQ(errors_.size(), 1u);
}

TEST_F(GameStatTest, CreationAndStartResetTheSceneState) {
  // Each value is set away from its default before the load, so the checks show that creating and
  // starting GameStat reset it. The builder does the same with the mark of the adverts manager.
  app_.statics<GameStatStatics>().DummyStats = 1;
  app_.clock().time_scale = 0.3f;
  AudioListener::set_volume(app_, 0.2f);
  MissionScene s = open(12);
  EXPECT_EQ(GameStat::instance(app_), s.stat);
  EXPECT_EQ(app_.clock().time_scale, 1.0f);
  EXPECT_EQ(AudioListener::volume(app_), 1.0f);
  EXPECT_EQ(app_.statics<GameStatStatics>().DummyStats, 0);
  EXPECT_FALSE(ads()->rewarded_comp_ad_check);
  EXPECT_TRUE(s.stat->flag);
  EXPECT_TRUE(s.stat->CheckPauseFlag);
  EXPECT_EQ(s.stat->a, 0);
}

TEST_F(GameStatTest, TheCompletionCheerIsOneOfTheFiveChosenAtRandom) {
  const std::vector<std::string> cheers = {"恭喜!", "干得漂亮!", "完美!", "叹为观止!", "罪恶克星!"};
  MissionScene s = open(3);
  std::map<std::string, int> seen;
  // With five equally likely texts, 500 draws give about 100 of each, with a standard deviation
  // near 9. Asking for more than 50 leaves wide room for chance, yet still catches a text that is
  // rarely chosen.
  for (int i = 0; i < 500; ++i) {
    s.stat->WriteCompleteText();
    ++seen[s.cheer->text];
  }
  // Five distinct texts here, together with the loop over the expected five, rule out a sixth.
  ASSERT_EQ(seen.size(), cheers.size());
  for (const std::string& c : cheers) EXPECT_GT(seen[c], 50) << c;
}

TEST_F(GameStatTest, PauseRaisesThePanelCanvasAndResumeLowersIt) {
  MissionScene s = open(3);
  s.stat->PauseFun();
  EXPECT_TRUE(s.stat->PausePanel->active_self());
  EXPECT_EQ(s.panels->sorting_order, 101);
  s.stat->ResumeFun();
  EXPECT_FALSE(s.stat->PausePanel->active_self());
  EXPECT_EQ(s.panels->sorting_order, 0);
}

TEST_F(GameStatTest, RestartReloadsTheMissionSceneAtFullSpeed) {
  MissionScene s = open(3);
  // A Ref tests false once its object is destroyed. Comparing the raw pointers would prove
  // nothing, as the new controller may occupy the same address.
  eng::Ref<GameStat> before(s.stat);
  s.stat->FailFun3();
  app_.clock().time_scale = 0.3f;
  s.stat->RestartFun();
  // The reload is carried out during this step, so the new controller can only be fetched after
  // it.
  app_.step(0.01);
  EXPECT_EQ(app_.scenes().active_name(), "MyLevels");
  GameStat* fresh = GameStat::instance(app_);
  ASSERT_NE(fresh, nullptr);
  // The old controller is gone (its memory may well hold the new one).
  EXPECT_FALSE(before);
  EXPECT_FALSE(fresh->flag_fail);
  EXPECT_EQ(app_.clock().time_scale, 1.0f);
}

}  // namespace
