// Every advert call and analytics event the game makes in its own scenes, one row per moment: each
// row plays its flow in the real scenes (the layout's ads manager, SDK entry and analytics object
// included) and checks that the call or event was made, with its ids and fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/CallLog.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "game/common/Keys.h"
#include "game/rules/GameStat.h"
#include "game/rules/pause_game.h"
#include "game/shell/ads/SdkCallEntry.h"
#include "game/shell/ads/_ads_manager.h"

using namespace eng;

namespace touch_point_table_test {

// Plays the real game with its own assets and checks the advert calls and analytics events each
// moment produces. Play owns the app and the driver that steps it, and its helpers take a mission
// through loading, briefing and shooting. Each table row runs its flow on a new Play, after which
// the calls are matched in order and the events by name and fields. Flows note what went wrong in
// a shared list of problems, which has to be empty at the end.
struct Play {
  std::unique_ptr<App> app;
  std::unique_ptr<app::Driver> driver;
  std::vector<std::string> problems;

  Play() {
    app::GameOptions o;
    o.assets_dir = SNIPER_SOURCE_ASSETS;
    app = app::make_game_app(o);
    // The driver works on the app by reference. It is declared after the app, so it is destroyed
    // first and never outlives it.
    driver = std::make_unique<app::Driver>(*app);
  }
  // Time is played as whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a
  // product that lands just under a whole number does not lose one; 2.5 seconds gives 150.
  void seconds(double s) { driver->frames(static_cast<int>(s * 60 + 0.5)); }
  // The index counts from zero, so 6 plays the mission reported as Level_7. A failed step is
  // recorded and the flow goes on, which leaves later steps to add their own problems.
  void mission(int index, bool new_player = false) {
    if (!app::start_mission(*app, index, new_player)) problems.push_back("mission scene did not load");
    seconds(2.5);
    std::string why;
    if (!driver->close_briefing(why)) problems.push_back(why);
    seconds(1);
  }
  GameObject& find(const char* path) {
    // Callers use the result as a reference at once, so a missing object throws with its path
    // instead of yielding null.
    GameObject* o = app->find(path);
    if (!o) throw std::runtime_error(std::string("no object ") + path);
    return *o;
  }
  // The first mission as a new player: zoom, aim, fire, as the tutorial asks.
  void tutorial_mission() {
    mission(0, true);
    seconds(2.2);
    std::string why;
    find("Touch Canvas/ZoomSlider").get_component<Slider>()->set_value(1);
    driver->frames(2);
    if (!driver->zoom(4, why)) problems.push_back(why);
    seconds(0.5);
    if (!driver->aim(find("Level_01(Clone)/Target"), false, why)) problems.push_back(why);
    driver->frames(3);
    // Aimed again three frames after the first time, directly before the shot.
    if (!driver->aim(find("Level_01(Clone)/Target"), false, why)) problems.push_back(why);
    driver->fire();
    // 900 frames, in which the shot lands and the mission completes; the completion events and the
    // doubled reward depend on it.
    seconds(15);
  }
  std::vector<std::string> calls() { return driver->calls().texts(); }
};

// One moment of play with its expectations. Events, unlike calls, may come in any order, and an
// empty list checks nothing.
struct Row {
  const char* moment;
  std::function<void(Play&)> flow;
  std::vector<std::string> calls;  // in this order among the calls made
  std::vector<AnalyticsEvent> events;
};

// True when the wanted calls appear in the given order, with other calls allowed between them.
// Wanting a, b: the log a, x, b moves the position 0, 1, 1, 2 and matches; b, a stops at 1 and
// fails. An empty list matches every log.
bool in_order(const std::vector<std::string>& want, const std::vector<std::string>& got) {
  size_t at = 0;
  for (const std::string& c : got)
    if (at < want.size() && c == want[at]) ++at;
  return at == want.size();
}

TEST(TouchPointTable, EveryAdvertCallAndAnalyticsEventIsMadeAtItsMoment) {
  const Row rows[] = {
      {"the splash starts the SDK, which reports success",
       [](Play& p) {
         p.app->scenes().load_now("Menu Scene");
         // Init needs the entry that the menu scene brings, so the scene is loaded first; the two
         // frames after it let the success report take effect.
         if (!game::SdkCallEntry::Init(*p.app)) p.problems.push_back("no SDK call entry in the menu scene");
         p.driver->frames(2);
       },
       {"initialise()", "configure_app(sniper-city, sniper-city-key, 100, 100, 0, 0)",
        "show_interstitial(120, 1, none)", "start_advert_cycle()",
        "report_game_progress(GS_0_TimerStep0_定时上报_0, , , , )"},
       {}},
      {"the mission scene's analytics object starts",
       [](Play& p) { p.mission(6); },
       {},
       {{"Level_7_Start_v42", {{"level_index", 7}}}}},
      {"the first mission's tutorial steps and completion",
       [](Play& p) { p.tutorial_mission(); },
       {},
       {{"Level_1_Start_v42", {{"level_index", 1}}},
        {"Level_1_zoom_v42", {{"zoom", 1}}},
        {"Level_1_aim_v42", {{"aim", 1}}},
        {"Level_1_shoot_v42", {{"shoot", 1}}},
        {"Level_1_complete_v42", {{"complete", 1}}},
        {"Level_Complete_1_v42", {{"level_index", 1}}}}},
      {"the doubled mission reward",
       [](Play& p) {
         p.tutorial_mission();
         // The reward can be doubled only once there is one, hence the full tutorial mission
         // before it.
         game::GameStat::instance(*p.app)->double_rewrd_ad_function();
         p.driver->frames(2);
         if (!p.app->find("Panel Canvas/RewardPanel")) p.problems.push_back("the reward panel did not open");
       },
       {"show_rewarded_video(53)"},
       {}},
      {"retry after failure",
       [](Play& p) {
         p.mission(4);
         game::pause_game::instance(*p.app)->Relife();
         p.driver->frames(3);
         // The counter was set to 0 before the flow, so 1 is the sign of a restart.
         if (p.app->prefs().get_int(keys::try_counter) != 1)
           p.problems.push_back("the mission did not restart");
       },
       {"show_rewarded_video(55)"},
       {}},
      {"skipping mission 6 through the ads manager's slot 3",
       [](Play& p) {
         // Five missions done and index 5 started makes this the sixth mission, the next one due;
         // skipping it must raise the stored count to 6.
         p.app->prefs().set_int(keys::level_complete, 5);
         p.app->prefs().set_int(keys::try_counter, 0);
         p.mission(5);
         game::GameStat::instance(*p.app)->skip_level_by_reward_fun();
         p.driver->frames(2);
         if (p.app->prefs().get_int(keys::level_complete) != 6)
           p.problems.push_back("the skip was not granted");
         if (p.app->scenes().active_index() != 1) p.problems.push_back("the menu did not open");
         // The manager keeps the number of the last slot asked for.
         if (game::_ads_manager::Instance(*p.app)->rewardCounter != 3) p.problems.push_back("not slot 3");
       },
       {},
       {{"Level_Complete_6_v42", {{"level_index", 6}}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.moment);
    // A new app for each row, so that calls and events from one flow cannot satisfy another.
    Play p;
    p.app->prefs().set_int(keys::try_counter, 0);
    row.flow(p);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(p.problems.empty()) << p.problems.front();
    std::vector<std::string> got = p.calls();
    EXPECT_TRUE(in_order(row.calls, got)) << ::testing::PrintToString(got);
    const auto& events = p.driver->analytics().events();
    for (const AnalyticsEvent& e : row.events)
      EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e.name;
  }
}

}  // namespace touch_point_table_test
