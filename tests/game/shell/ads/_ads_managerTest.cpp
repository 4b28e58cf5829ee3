// The ads manager: one for the whole run whatever scene opens first, the rewarded slots and their
// grants, and what leaving the app and coming back does in the briefing, the tutorial, live play,
// on the result panels and on the menu's free-coins panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/CompleteMissionAnimatedScore.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/pause_game.h"
#include "game/shell/MainMenu.h"
#include "tests/game/shell/ads/AdsTestGame.h"

using namespace eng;
using game::_ads_manager;

namespace ads_manager_test {

using ads_test::Game;

// The parts of the mission scene the focus handler and the grants look at.
struct Mission {
  // False builds a mission without a briefing object, in which case the briefing's instance is
  // null.
  bool briefing = true;
  // Runs each time the mission scene is built, after that scene's ads manager has been created,
  // and leaves the result panels closed so that a test can see which of them a grant opens.
  void operator()(App& app) const {
    GameObject& veltor = app.create_object("Veltor Script");
    auto& stat = veltor.add_component<game::GameStat>();
    stat.CompletePanel = &app.create_object("CompletePanel");
    stat.CompletePanel->set_active(false);
    stat.reward_panel = &app.create_object("reward_panel");
    stat.reward_panel->set_active(false);
    stat.loading_panel = &app.create_object("loading_panel");
    stat.loading_panel->set_active(false);
    app.create_object("Complete Reward").add_component<game::CompleteMissionAnimatedScore>().LevelRewards =
        std::vector<int>(49, 500);
    if (briefing) app.create_object("Briefing").add_component<game::mission_briefing_script>();
    auto& menu = app.create_object("Pause Menu").add_component<game::pause_game>();
    menu.pause_canvas = &app.create_object("PauseCanvas");
    auto& music = app.create_object("Music").add_component<AudioSource>();
    music.clip = "music";
    music.loop = true;
  }
};

// Works only while a mission scene with an active Music object is loaded, since the lookup is not
// checked for null.
AudioSource* music(App& app) { return app.find("Music")->get_component<AudioSource>(); }

TEST(AdsManagerTest, OneManagerLivesThroughEverySceneAndLaterCopiesRemoveThemselves) {
  Game g{Mission{}};
  // Set before the first scene opens, so the 0 found below must have been written by the manager's
  // start.
  g.app.prefs().set_int(keys::ad_lvlsec_val, 1);
  g.open("Splash");
  _ads_manager* first = g.ads();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rewardCounter, 0);
  EXPECT_EQ(g.app.prefs().get_int(keys::ad_lvlsec_val), 0)
      << "the first equip of a run goes to the mission list";
  g.app.prefs().set_int(keys::ad_lvlsec_val, 1);
  // Each of these scenes builds its own manager, which has to be gone after the one frame that
  // open() steps. The menu comes twice to cover a return to a scene already seen.
  for (const char* scene : {"Menu Scene", "MyLevels", "Menu Scene"}) {
    SCOPED_TRACE(scene);
    g.open(scene);
    EXPECT_EQ(g.ads(), first);
    EXPECT_EQ(g.app.find_all_named("_ads_manager").size(), 1u);
    EXPECT_EQ(g.app.find_objects_of_type<_ads_manager>(true).size(), 1u);
  }
  // Started once: the second service is initialised with the first scene's identifier only.
  EXPECT_EQ(g.services.calls->texts_of("video.initialise"),
            std::vector<std::string>{"video.initialise(splash-id)"});
  // Still the 1 written before the loop: the copies in later scenes did not repeat the reset that
  // belongs to the start of a run.
  EXPECT_EQ(g.app.prefs().get_int(keys::ad_lvlsec_val), 1);
}

TEST(AdsManagerTest, InstanceRegistersTheManagerFoundInTheSceneWhenNoneIsRunning) {
  Game g;
  // Loaded without stepping a frame; the registration is then wiped, so the manager can only be
  // found by searching the scene.
  g.app.scenes().load_now("Splash");
  g.app.statics<game::_ads_managerStatics>()._instance = nullptr;
  _ads_manager* found = g.ads();
  ASSERT_NE(found, nullptr);
  g.open("Menu Scene");
  EXPECT_EQ(g.ads(), found) << "registered and carried across the switch";
}

TEST(AdsManagerTest, RewardedSlotsGrantAtOnceAndHideTheirPanel) {
  struct Case {
    int slot;
    int coins_after;
    bool doubled_mark, reward_panel, skipped;
  };
  // Every row starts from 200 coins. Slot 1 adds 1000; slot 2 sets the doubled mark and opens the
  // reward panel, leaving the coins alone for now; slot 3 skips the mission; 0 and 4 grant nothing
  // but still hide the rewarded panel.
  const Case cases[] = {
      {1, 1200, false, false, false}, {2, 200, true, true, false},   {3, 200, false, false, true},
      {0, 200, false, false, false},  {4, 200, false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.slot);
    Game g{Mission{}};
    g.app.prefs().set_int(keys::level_num, 6);
    g.app.prefs().set_int(keys::level_complete, 6);
    g.open("MyLevels");
    // Written after the scene is open, so the sums start from exactly 200 whatever opening it did.
    g.app.prefs().set_int(keys::coins, 200);
    // The completion panel works out its reward as it opens.
    game::CompleteMissionAnimatedScore::instance(g.app)->TotalReward = 500;
    // Time is stopped first so that a grant which sets it running again can be told apart: slots 1
    // and 2 do, the others leave it at 0.
    g.app.clock().time_scale = 0;
    _ads_manager* ads = g.ads();
    GameObject* panel = ads->rewarded_panel.get();
    // No frame is stepped before the checks that follow, so the grant has to be complete when this
    // call returns.
    ads->_show_rewarded(k.slot);
    EXPECT_EQ(ads->rewardCounter, k.slot);
    EXPECT_FALSE(panel->active_self());
    // The second child is the "Wait" object, which is switched off, while "Title" stays on. These
    // are the objects' own flags, so the hidden panel above them does not affect the result.
    EXPECT_FALSE(panel->children()[1]->active_self());
    EXPECT_TRUE(panel->children()[0]->active_self());
    EXPECT_EQ(g.app.prefs().get_int(keys::coins), k.coins_after);
    EXPECT_EQ(ads->rewarded_comp_ad_check, k.doubled_mark);
    // The lookup finds active objects only, so a result means the panel is open.
    EXPECT_EQ(g.app.find("reward_panel") != nullptr, k.reward_panel);
    EXPECT_EQ(g.app.clock().time_scale, k.slot == 1 || k.slot == 2 ? 1.0f : 0.0f);
    EXPECT_EQ(g.app.prefs().get_int(keys::level_complete), k.skipped ? 7 : 6);
    // The skip is stored at once, but the change to the menu is checked only after a frame.
    g.app.step(1.0 / 60);
    EXPECT_EQ(g.app.scenes().active_name(), k.skipped ? "Menu Scene" : "MyLevels");
    EXPECT_TRUE(g.errors.empty()) << g.errors.front();
  }
}

TEST(AdsManagerTest, DoubledRewardMarkOutlivesTheSceneUntilTheNextMissionStarts) {
  Game g{Mission{}};
  g.open("MyLevels");
  game::CompleteMissionAnimatedScore::instance(g.app)->TotalReward = 500;
  g.ads()->_show_rewarded(_ads_manager::kDoubledRewardSlot);
  // The mark sits on the manager, which is carried into the menu, so leaving the mission does not
  // lose it.
  g.open("Menu Scene");
  EXPECT_TRUE(g.ads()->rewarded_comp_ad_check);
  g.open("MyLevels");
  EXPECT_FALSE(g.ads()->rewarded_comp_ad_check) << "the outcome controller clears it";
}

TEST(AdsManagerTest, GrantsThatNeedTheOutcomeControllerSayWhenThereIsNone) {
  // Built without mission objects, so there is no outcome controller for slots 2 and 3 to reach;
  // each must log one error and carry on.
  Game g;
  g.open("Menu Scene");
  g.ads()->_show_rewarded(2);
  g.ads()->_show_rewarded(3);
  ASSERT_EQ(g.errors.size(), 2u);
  EXPECT_NE(g.errors[0].find("GameStat"), std::string::npos);
  EXPECT_EQ(g.app.scenes().active_name(), "Menu Scene");
}

TEST(AdsManagerTest, ComingBackToALiveMissionOpensThePauseMenuOnlyPastTheTutorial) {
  struct Case {
    const char* what;
    bool briefing_open, briefing_there, complete_panel, failed, rifle_live;
    int user;
    bool pauses;
  };
  // Every row after the first changes one condition of live play. The pause menu opens only with
  // the tutorial done (user 1), the rifle live, no result showing and no open briefing; a scene
  // without a briefing counts as one whose briefing is closed.
  const Case cases[] = {
      {"live play", false, true, false, false, true, 1, true},
      {"briefing open", true, true, false, false, true, 1, false},
      {"tutorial", false, true, false, false, true, 0, false},
      {"completion panel", false, true, true, false, true, 1, false},
      {"failed", false, true, false, true, true, 1, false},
      {"rifle off (bullet camera)", false, true, false, false, false, 1, false},
      {"no briefing in the scene", false, false, false, false, true, 1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Game g{Mission{k.briefing_there}};
    g.app.prefs().set_int(keys::user, k.user);
    g.open("MyLevels");
    // Null in the row without a briefing, so both the setup and the last check are conditional.
    if (auto* briefing = game::mission_briefing_script::instance(g.app))
      briefing->briefing_bool = k.briefing_open;
    auto* stat = game::GameStat::instance(g.app);
    stat->CompletePanel->set_active(k.complete_panel);
    stat->flag_fail = k.failed;
    // The mission's state is set after the scene has opened and run a frame, so that its start-up
    // cannot overwrite it.
    g.app.statics<game::GunStatics>().Active = k.rifle_live;
    music(g.app)->play();
    // An unusual speed, to show that coming back sets 1 and does not restore what was there.
    g.app.clock().time_scale = 0.3f;

    // Losing focus freezes time and pauses the music but does not open the pause menu; that is
    // decided on the return.
    g.app.set_focus(false);
    EXPECT_EQ(g.app.clock().time_scale, 0.0f);
    EXPECT_TRUE(music(g.app)->is_paused());
    EXPECT_FALSE(game::pause_game::instance(g.app)->PauseFlag);
    g.app.set_focus(true);
    EXPECT_EQ(g.app.clock().time_scale, 1.0f) << "full speed, whatever ran before";
    EXPECT_TRUE(music(g.app)->is_playing());
    EXPECT_EQ(game::pause_game::instance(g.app)->PauseFlag, k.pauses);
    // The canvas is created active, yet it must not be found in rows that do not pause, so the
    // pause menu has to have closed it beforehand.
    EXPECT_EQ(g.app.find("PauseCanvas") != nullptr, k.pauses);
    if (auto* briefing = game::mission_briefing_script::instance(g.app)) {
      EXPECT_EQ(briefing->briefing_bool, k.briefing_open) << "the briefing stays as it was";
    }
  }
}

TEST(AdsManagerTest, TheMenusFreeCoinsPanelTimesThePlayersAbsenceDuringASocialOffer) {
  struct Case {
    const char* what;
    bool panel_shown, panel_parent_shown, offer_pending;
    std::vector<std::string> timers;
  };
  // The two timers have different conditions. The start time needs a pending offer and the panel's
  // own flag, even under a hidden screen; the end time needs the panel really visible, parents
  // included, but no offer.
  const Case cases[] = {
      {"offer pending", true, true, true, {"start", "final"}},
      {"no offer pending", true, true, false, {"final"}},
      {"panel closed", false, true, true, {}},
      {"panel under a hidden screen", true, false, true, {"start"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Filled in by the scene builder when the menu opens. It is declared before the game because
    // the builder holds a reference to it.
    game::MainMenu* menu = nullptr;
    Game g{{}, [&](App& app) {
             GameObject& screen = app.create_object("MainPanel");
             GameObject& panel = app.create_object("free_coins_panel", &screen);
             menu = &app.create_object("Veltor's Script").add_component<game::MainMenu>();
             menu->free_coins_panel = &panel;
           }};
    g.open("Menu Scene");
    // The menu's timers write the real clock into these: a value left as it is was not timed.
    constexpr double kUntimed = -1000;
    menu->startTime = menu->endTime = kUntimed;
    menu->free_coins_panel->set_active(k.panel_shown);
    menu->free_coins_panel->parent()->set_active(k.panel_parent_shown);
    menu->isfacebook = k.offer_pending;
    g.app.set_focus(false);
    EXPECT_EQ(g.app.clock().time_scale, 0.0f);
    g.app.set_focus(true);
    EXPECT_EQ(g.app.clock().time_scale, 1.0f);
    std::vector<std::string> timers;
    if (menu->startTime != kUntimed) timers.push_back("start");
    if (menu->endTime != kUntimed) timers.push_back("final");
    EXPECT_EQ(timers, k.timers);
  }
}

TEST(AdsManagerTest, TheSecondServicesBannerAndAdvert) {
  Game g;
  g.open("Menu Scene");
  _ads_manager* ads = g.ads();
  ads->load_banner();
  ads->show_banner();
  ads->hide_banner();
  // When no advert is ready, the manager asks and stops there; the second attempt asks again and
  // then shows one.
  g.services.video_ads.set_ready(false);
  ads->_show_video_service_ad();
  g.services.video_ads.set_ready(true);
  ads->_show_video_service_ad();
  // The log is never cleared here, so the initialise call made while opening the scene comes
  // first.
  EXPECT_EQ(g.services.calls->texts(),
            (std::vector<std::string>{"video.initialise(menu-id)", "video.load_banner(Banner_Sniper)",
                                      "video.show_banner(Banner_Sniper, top centre)",
                                      "video.hide_banner(Banner_Sniper)", "video.is_ready()",
                                      "video.is_ready()", "video.show_default_ad()"}));
}

}  // namespace ads_manager_test
