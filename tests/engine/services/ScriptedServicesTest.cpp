// The scripted services as tests and the scenario runner use them: an exact record of the game's
// calls, answers from a table, and a clock set by text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/services/ScriptedAdService.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/ScriptedPlatform.h"
#include "engine/services/ScriptedVideoAdService.h"
#include "engine/services/Services.h"

namespace eng {
namespace {

// Drives the scripted ad, video, analytics and platform services the way a game would and compares
// what they recorded. Calls end up in a CallLog as text of the form name(arguments), and services
// given the same log share one order. Ad callbacks and messages wait until poll(), while the
// scripted clock moves with App::step. The records are bounded: they drop their oldest entries but
// go on counting, which the last tests check with a long run and with a log of three entries.
TEST(ScriptedServices, EveryCallIsRecordedWithItsArgumentsInOrder) {
  auto calls = std::make_shared<CallLog>();
  ScriptedAdService ads(calls);
  ScriptedVideoAdService video(calls);
  ads.set_feature_state("902", {"1", "more"});
  ads.set_function_result("400", {"0"});
  ads.set_copyright_line("© Publisher");

  ads.initialise();
  ads.configure_app("app-1", "key-2", 100, 100, 0, 0);
  ads.show_interstitial(120, 1.0f, {});
  ads.show_interstitial(7, 0.5f, [] {});
  ads.show_banner(BannerPosition::Bottom);
  EXPECT_TRUE(ads.banner_shown());
  ads.close_banner();
  ads.open_privacy_page();
  ads.report_page("开始界面");
  EXPECT_EQ(ads.query_feature_state("902"), (std::vector<std::string>{"1", "more"}));
  EXPECT_EQ(ads.query_feature_state("999"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(ads.call_function_with_result("400"), (std::vector<std::string>{"0"}));
  ads.call_function("907");
  EXPECT_EQ(ads.get_copyright_line(0), "© Publisher");
  ads.report_game_progress("GS_1_TimerStep0_定时上报_0", "", "", "", "");
  ads.show_dialog("好评成功，奖励已下发");
  ads.start_advert_cycle();
  video.initialise("game-9");
  video.load_banner("Banner_Sniper");
  video.show_banner("Banner_Sniper", BannerPosition::TopCentre);
  video.set_ready(false);
  EXPECT_FALSE(video.is_ready());
  video.show_default_ad();
  video.hide_banner("Banner_Sniper");

  EXPECT_EQ(calls->texts(), (std::vector<std::string>{
                                "initialise()",
                                "configure_app(app-1, key-2, 100, 100, 0, 0)",
                                "show_interstitial(120, 1, none)",
                                "show_interstitial(7, 0.5, callback)",
                                "show_banner(bottom)",
                                "close_banner()",
                                "open_privacy_page()",
                                "report_page(开始界面)",
                                "query_feature_state(902)",
                                "query_feature_state(999)",
                                "call_function_with_result(400)",
                                "call_function(907)",
                                "get_copyright_line(0)",
                                "report_game_progress(GS_1_TimerStep0_定时上报_0, , , , )",
                                "show_dialog(好评成功，奖励已下发)",
                                "start_advert_cycle()",
                                "video.initialise(game-9)",
                                "video.load_banner(Banner_Sniper)",
                                "video.show_banner(Banner_Sniper, top centre)",
                                "video.is_ready()",
                                "video.show_default_ad()",
                                "video.hide_banner(Banner_Sniper)",
                            }));
  EXPECT_EQ(calls->count("show_interstitial"), 2u);
  EXPECT_EQ(calls->texts_of("call_function"), (std::vector<std::string>{"call_function(907)"}));
}

TEST(ScriptedServices, OutcomesAndHooksWaitForPoll) {
  ScriptedAdService ads;
  // The callbacks add 1, 10 and 100 to the same counter, so the sum tells which of them have run.
  int init = 0, done = 0;
  std::vector<std::string> messages;
  // The first handler hears about initialisation and the second gets messages; the third is left
  // empty.
  ads.set_handlers({[&] { ++init; }, [&](const std::string& m) { messages.push_back(m); }, {}});
  // With this off, initialise() doesn't lead to the handler being called, so init is still 0 after
  // the poll.
  ads.set_auto_initialise(false);
  ads.initialise();
  ads.show_interstitial(120, 1, [&] { ++done; });
  ads.set_next_outcome(AdOutcome::Close);
  ads.show_interstitial(161, 1, [&] { done += 10; });  // an interstitial's callback runs either way
  ads.set_next_outcome(AdOutcome::Close);
  ads.show_rewarded_video(53, [&] { done += 100; });
  ads.post_message("151|ok");
  // Nothing has run yet, although three ads were shown and a message was posted.
  EXPECT_EQ(done, 0);
  ads.poll();
  EXPECT_EQ(init, 0);
  // 1 + 10 from the two interstitials. The 100 is missing because a rewarded video that is closed
  // early earns no callback.
  EXPECT_EQ(done, 11);
  EXPECT_EQ(messages, (std::vector<std::string>{"151|ok"}));
  // A second poll finds nothing left to deliver, so each callback runs once.
  ads.poll();
  EXPECT_EQ(done, 11);
}

TEST(ScriptedServices, AnalyticsKeepsEventsAndCalls) {
  ScriptedAnalytics analytics;
  analytics.send("Level_1_aim_v42", {{"aim", 1}});
  analytics.send("Level_Complete_2_v42", {{"level_index", 2}});
  // Events keep name and fields as data for comparing, while calls() holds the same send as text.
  EXPECT_EQ(analytics.events()[1], (AnalyticsEvent{"Level_Complete_2_v42", {{"level_index", 2}}}));
  EXPECT_EQ(analytics.count("Level_1_aim_v42"), 1u);
  EXPECT_EQ(analytics.calls().texts()[0], "send(Level_1_aim_v42, aim=1)");
}

TEST(ScriptedServices, ClockIsSetByTextAndRunsWithTheAppsRealTime) {
  AppOptions o;
  o.load_build_list = false;
  App app(o);
  ScriptedPlatform platform(&app);
  // The scripted clock starts at noon whatever the machine's own time is, so results don't depend
  // on when the test runs.
  EXPECT_EQ(platform.local_time_of_day().text(), "12:00:00");
  platform.set_time_of_day("23:59:30");
  // 90 steps of 0.5 s are 45 s, which takes 23:59:30 past midnight to 00:00:15.
  for (int i = 0; i < 90; ++i) app.step(0.5);
  EXPECT_EQ(platform.local_time_of_day().text(), "00:00:15") << "the clock runs past midnight";
  app.clock().time_scale = 0;
  app.step(1.0);
  EXPECT_EQ(platform.local_time_of_day().text(), "00:00:16") << "it is the real clock, not the game's";

  try {
    platform.set_time_of_day("25:00:00");
    FAIL() << "accepted 25:00:00";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"25:00:00\""), std::string::npos) << e.what();
  }
  EXPECT_EQ(platform.local_time_of_day().text(), "00:00:16") << "a bad time leaves the clock alone";
}

TEST(ScriptedServices, PlatformRecordsAndOpensNothing) {
  AppOptions o;
  o.load_build_list = false;
  App app(o);
  ScriptedPlatform platform(&app);
  EXPECT_TRUE(platform.open_url("https://example.com/about"));
  // The scripted platform refuses links too. The refused one is recorded as a call but doesn't
  // appear in opened().
  EXPECT_FALSE(platform.open_url("file:///etc/passwd"));
  EXPECT_TRUE(platform.open_mail("help@example.com", "Code", "a b"));
  platform.set_fullscreen(true);
  EXPECT_TRUE(platform.is_fullscreen());
  platform.quit();
  EXPECT_TRUE(app.quit_requested());
  // opened() has the finished mail link with its encoding, while the call record below keeps the
  // arguments as they were passed.
  EXPECT_EQ(platform.opened(), (std::vector<std::string>{"https://example.com/about",
                                                         "mailto:help@example.com?subject=Code&body=a%20b"}));
  EXPECT_EQ(platform.calls().texts(),
            (std::vector<std::string>{"open_url(https://example.com/about)", "open_url(file:///etc/passwd)",
                                      "open_mail(help@example.com, Code, a b)", "set_fullscreen(true)",
                                      "is_fullscreen()", "quit()"}));
}

// What one mission start asks of the services: its start event, the interstitial before it, the
// page report, and a link (the mission's hint page) opened on the way.
void start_scripted_mission(ScriptedServices& s, int mission) {
  // Each mission makes exactly four recorded calls in this order, and the test below divides by 4
  // on that basis. A call added or removed here changes those numbers; poll() is not recorded.
  s.analytics.send("Level_1_start_v42", {{"level_index", mission}});
  s.ads.show_interstitial(mission, 1.0f, {});
  s.ads.report_page("关卡");
  s.platform.open_url("https://hints.example.com/mission/" + std::to_string(mission));
  s.ads.poll();
}

TEST(ScriptedServices, ThousandsOfMissionStartsKeepTheLatestCallsAndCountThemAll) {
  AppOptions o;
  o.load_build_list = false;
  App app(o);
  // The returned services share the log in s.calls, so the calls of analytics, ads and platform
  // are interleaved in one record.
  ScriptedServices s = app.system<Services>().use_scripted();
  constexpr int kMissions = 5000;  // more events than the bound, so every record wraps
  for (int m = 0; m < kMissions; ++m) start_scripted_mission(s, m);

  const CallLog& calls = *s.calls;
  constexpr size_t kCallsMade = 4 * kMissions;
  ASSERT_EQ(calls.calls().size(), CallLog::kKept);
  EXPECT_EQ(calls.total(), kCallsMade);
  EXPECT_EQ(calls.dropped(), kCallsMade - CallLog::kKept);
  // Counts by name include calls that have been dropped, so each is the full 5000.
  for (const char* name : {"send", "show_interstitial", "report_page", "open_url"})
    EXPECT_EQ(calls.count(name), static_cast<size_t>(kMissions)) << name;
  // The oldest kept call is the first of its mission; the newest is the last mission's link.
  const int first_kept_mission = static_cast<int>((kCallsMade - CallLog::kKept) / 4);
  EXPECT_EQ(calls.calls().front().text(),
            "send(Level_1_start_v42, level_index=" + std::to_string(first_kept_mission) + ")");
  EXPECT_EQ(calls.calls().back().text(),
            "open_url(https://hints.example.com/mission/" + std::to_string(kMissions - 1) + ")");
  // Unlike count(), texts_of() sees only the calls still kept, a quarter of which are
  // interstitials.
  EXPECT_EQ(calls.texts_of("show_interstitial").size(), CallLog::kKept / 4);

  ASSERT_EQ(s.analytics.events().size(), ScriptedAnalytics::kKept);
  EXPECT_EQ(s.analytics.sent(), static_cast<size_t>(kMissions));
  EXPECT_EQ(s.analytics.count("Level_1_start_v42"), static_cast<size_t>(kMissions));
  // One event is sent per mission, so the oldest one kept is simply the number of missions less
  // the bound; opened links below follow the same sum with their own bound.
  EXPECT_EQ(s.analytics.events().front(),
            (AnalyticsEvent{"Level_1_start_v42",
                            {{"level_index", kMissions - static_cast<int>(ScriptedAnalytics::kKept)}}}));
  EXPECT_EQ(s.analytics.events().back().fields, (AnalyticsFields{{"level_index", kMissions - 1}}));

  ASSERT_EQ(s.platform.opened().size(), ScriptedPlatform::kOpenedKept);
  EXPECT_EQ(s.platform.opened().front(),
            "https://hints.example.com/mission/" +
                std::to_string(kMissions - static_cast<int>(ScriptedPlatform::kOpenedKept)));
  EXPECT_EQ(s.platform.opened().back(), "https://hints.example.com/mission/" + std::to_string(kMissions - 1));
}

TEST(ScriptedServices, CallLogDropsTheOldestAndCountsEveryCall) {
  CallLog log(3);
  // total() is read before add() runs, so each call carries its own position: a(0), b(1), a(2),
  // c(3), a(4). With room for three, the first two are dropped.
  for (const char* name : {"a", "b", "a", "c", "a"}) log.add(name, {std::to_string(log.total())});
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"a(2)", "c(3)", "a(4)"}));
  EXPECT_EQ(log.total(), 5u);
  EXPECT_EQ(log.dropped(), 2u);
  // All three calls named "a" count, though only two of them are still kept.
  EXPECT_EQ(log.count("a"), 3u);
  EXPECT_EQ(log.count("b"), 1u) << "a call no longer kept still counts";
  EXPECT_TRUE(log.texts_of("b").empty());
  EXPECT_EQ(log.count("never"), 0u);
  // Clearing resets the totals and the counts by name along with the entries, and the log can be
  // used again afterwards.
  log.clear();
  EXPECT_TRUE(log.calls().empty());
  EXPECT_EQ(log.total(), 0u);
  EXPECT_EQ(log.count("a"), 0u);
  log.add("d");
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"d()"}));

  try {
    // A bound of zero is refused on construction, with an exception that names the class.
    CallLog none(0);
    FAIL() << "a log that keeps nothing was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("CallLog"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace eng
