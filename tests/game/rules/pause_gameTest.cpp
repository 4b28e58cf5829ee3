// The in-mission menu: when the pause panel may open, what pausing and resuming switch, the coin
// counters, and the navigation of the pause and result panels (menu, level selection, next,
// restart, the retry video, the last mission's cross-promotion picture, the promotion links).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/indicator/IndicatorSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ScriptedAdService.h"
#include "engine/services/ScriptedPlatform.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/pause_game.h"
#include "game/shell/ads/_ads_manager.h"
#include "tests/FrameTimes.h"

using namespace eng;
using game::pause_game;

namespace {

// The two inputs that toggle the pause panel. press() feeds either one, so the same cases can be
// run through both.
enum class Press { PauseButton, BackKey };

// Runs a real App on scripted services with two registered scenes. A test opens the mission scene,
// acts through press() or a direct call on the component, then reads back flags, objects, store
// and volume. Loads asked for by the menu take effect at a later step(), so whatever concerns the
// old scene has to be checked before that step.
class pause_gameTest : public ::testing::Test {
 protected:
  // services_ is built from app_, which works because app_ is declared first; keep that order.
  pause_gameTest() : app_(options()), services_(app_.system<Services>().use_scripted()) {
    // The sink writes into errors_, so it is set in the constructor body, when the members already
    // exist.
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    app_.scenes().add("Menu Scene", [](App& app) { app.create_object("Menu"); });
    // The builder runs at each load of the mission, a restart included, which is what lets
    // mission_builds_ reveal a reload.
    app_.scenes().add("MyLevels", [this](App& app) { build_mission_scene(app); });
    // User value 1 is the one that may pause, and sound starts at full because the muting test
    // expects the volume to go from 1 to 0 and back.
    app_.prefs().set_int(keys::user, 1);
    app_.prefs().set_float(keys::sound, 1);
  }

  // Static because it runs in the initialiser list, before the fixture has any members to use.
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<game::Gun>("Gun");
    reg->add<Canvas>("Canvas");
    reg->add<Text>("Text");
    game::register_ads_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  // Records the object under its name for obj() and shown(). A name used twice in one scene would
  // leave just the later object reachable.
  GameObject& object(App& app, const char* name, bool active = true) {
    GameObject& o = app.create_object(name);
    o.set_active(active);
    objects_[name] = &o;
    return o;
  }
  // The pause menu writes the coin count into a Text on these objects, so a bare object would not
  // do for a counter.
  GameObject& labelled(App& app, const char* name) {
    GameObject& o = object(app, name);
    o.add_component<Text>();
    return o;
  }

  // Wires a whole mission scene by hand. Several objects start in the opposite state to the one
  // expected after the first frame (PauseCanvas, TopBar and ActionCamera on, Bullets off), so the
  // scene-start test can see that the component switched them.
  void build_mission_scene(App& app) {
    ++mission_builds_;
    // Drops the pointers of the previous build before new ones are stored; otherwise a lookup
    // could return an object of the scene that was left.
    objects_.clear();
    GameObject& fail = object(app, "FailPanel", false);
    GameObject& complete = object(app, "CompletePanel", false);
    // GameStat and pause_game get the same two panel objects, so a panel a test shows by hand is
    // seen by both.
    auto& stat = object(app, "Veltor Script").add_component<game::GameStat>();
    stat.FailPanel = &fail;
    stat.CompletePanel = &complete;
    auto& briefing = object(app, "Briefing").add_component<game::mission_briefing_script>();
    briefing.cross_promo_init_imgs = {&object(app, "Promo", false)};
    // The first scene's manager runs on; the copies of later scenes remove themselves.
    app.create_object("Ads").add_component<game::_ads_manager>();
    GameObject& controls = object(app, "Touch Canvas");
    // The scene set-up switches the touch controls off at start.
    controls.add_component<Canvas>().set_enabled(false);

    auto& p = object(app, "Pause Menu").add_component<pause_game>();
    p.touch_canvas = &controls;
    p.pause_canvas = &object(app, "PauseCanvas");
    p.loading_canvas = &object(app, "LoadingCanvas", false);
    p.action_Camera = &object(app, "ActionCamera");
    p.top_bar = &object(app, "TopBar");
    p.out_of_ammo = &object(app, "OutOfAmmo").add_component<Text>();
    p.coins_text = &labelled(app, "Coins");
    p.coins_text_fail = &labelled(app, "CoinsFail");
    p.coins_complete = &labelled(app, "CoinsComplete");
    p.bullets_text = &object(app, "Bullets", false);
    // Parked rifles: only their zoom state matters here.
    for (const char* name : {"Rifle 0", "Rifle 1", "Rifle 2"})
      p.gun.push_back(&object(app, name, false).add_component<game::Gun>());
    p.FailPanel = &fail;
    p.CompletePanel = &complete;
    // Two links give the valid indexes 0 and 1; index 2 is the first one past the end.
    p.ban_promo_links = {"https://example.com/a", "https://example.com/b"};
  }

  // The mission scene, one frame in: the briefing is still up.
  void open(int mission = 5) {
    // Both level numbers go into the store before the load, so components starting with the scene
    // find them. The default of 5 is neither the first mission (0) nor the last (48), both of
    // which have rules of their own.
    app_.prefs().set_int(keys::level_num, mission);
    app_.prefs().set_int(keys::level_num1, mission);
    app_.scenes().load_now("MyLevels");
    step();
  }
  // The mission scene in play: briefing closed, touch controls handed over.
  void open_in_play(int mission = 5) {
    open(mission);
    briefing()->briefing_bool = false;
    // Runs past the one-second hand-over of the controls with a quarter second to spare, so a
    // later check on them does not meet the hand-over halfway.
    run(1.25);
    // Tracking is started here by hand so that the pause test can see it stop and come back.
    app_.system<IndicatorSystem>().start_tracking();
  }

  void step() { app_.step(kFrame64); }
  // Adding 0.5 before the cast rounds to the nearest whole frame; plain truncation could lose one
  // when the division falls just below an integer.
  void run(double seconds) {
    for (int i = static_cast<int>(seconds / kFrame64 + 0.5); i > 0; --i) step();
  }
  // Holds the input for one frame and then runs another with it released, so that a second press()
  // counts as a new press and not as one long hold.
  void press(Press how) {
    if (how == Press::PauseButton) {
      app_.input().feed_button("Pause", true);
      step();
      app_.input().feed_button("Pause", false);
    } else {
      app_.input().feed_key(kBackKey, true);
      step();
      app_.input().feed_key(kBackKey, false);
    }
    step();
  }

  // These accessors look the component up at each call. A restart builds a new scene, so a pointer
  // kept across a load would belong to the old one.
  pause_game* menu() { return pause_game::instance(app_); }
  game::GameStat* stat() { return game::GameStat::instance(app_); }
  game::mission_briefing_script* briefing() { return game::mission_briefing_script::instance(app_); }
  Canvas* touch() { return obj("Touch Canvas")->get_component<Canvas>(); }
  float volume() { return AudioListener::volume(app_); }
  bool tracking() { return app_.system<IndicatorSystem>().tracking(); }
  // The ads manager outlives its scene and its count goes on growing, so tests compare the value
  // before and after.
  int comp_ads() { return game::_ads_manager::Instance(app_)->completion_interstitials_asked(); }
  // An object of the mission scene by name, shown or not.
  GameObject* obj(const std::string& name) { return objects_.at(name); }
  bool shown(const char* name) { return obj(name)->active_self(); }

  App app_;
  ScriptedServices services_;
  std::vector<std::string> errors_;
  // Goes up by one with each mission build. Tests take it after opening the scene, since opening
  // counts as a build too.
  int mission_builds_ = 0;
  // Refilled only by a mission build: once the menu scene is loaded the entries still stand for
  // the mission that was left, so obj() and shown() are for use inside the mission.
  std::map<std::string, GameObject*> objects_;
};

TEST_F(pause_gameTest, AtSceneStartTheMenuIsClosedAndOneSecondLaterTheControlsAreHandedOver) {
  open();
  EXPECT_NE(menu(), nullptr);
  EXPECT_FALSE(menu()->PauseFlag);
  EXPECT_FALSE(shown("TopBar"));
  EXPECT_FALSE(shown("ActionCamera"));
  EXPECT_FALSE(shown("PauseCanvas"));
  for (const char* counter : {"Bullets", "Coins", "CoinsFail", "CoinsComplete"})
    EXPECT_TRUE(shown(counter)) << counter;
  EXPECT_EQ(menu()->touch.get(), touch());
  // The hand-over waits a second of game clock, and puts the clock back to full speed.
  app_.clock().time_scale = 0.5f;
  // At half speed one game second lasts two real ones. This stops four frames short of that, which
  // leaves room for the frame already run by open(); the next run ends four frames past it.
  run(2.0 - 4 * kFrame64);
  EXPECT_FALSE(touch()->enabled());
  EXPECT_FALSE(shown("ActionCamera"));
  run(8 * kFrame64);
  EXPECT_TRUE(touch()->enabled());
  EXPECT_TRUE(shown("ActionCamera"));
  EXPECT_EQ(app_.clock().time_scale, 1);
}

// Goes through the conditions that block pausing, one at a time, with both inputs. The first case
// is the control: with nothing in the way the panel opens, and a second press closes it.
TEST_F(pause_gameTest, ThePauseButtonAndTheBackKeyOpenAndCloseThePanelOnlyInPlay) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    bool may_pause;
  };
  const std::vector<Case> cases = {
      {"a returning player in play", [] {}, true},
      {"a first-time player", [this] { app_.prefs().set_int(keys::user, 0); }, false},
      {"a user value other than 1", [this] { app_.prefs().set_int(keys::user, 2); }, false},
      {"the briefing still up", [this] { briefing()->briefing_bool = true; }, false},
      {"the failure panel showing", [this] { obj("FailPanel")->set_active(true); }, false},
      {"the completion panel showing", [this] { obj("CompletePanel")->set_active(true); }, false},
      // The outcome is decided before its panel comes up.
      {"a failure decided, its panel not yet up", [this] { stat()->FailFun1(); }, false},
      {"a completion decided, its panel not yet up", [this] { stat()->CompleteFun(); }, false},
      {"the rifle handed over to the bullet camera", [this] { game::Gun::statics(app_).Active = false; },
       false},
  };
  for (Press how : {Press::PauseButton, Press::BackKey}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(how == Press::PauseButton ? "pause button, " : "back key, ") + c.what);
      // The store outlives the scene, so the user value changed by an earlier case is put back
      // before the mission is loaded again.
      app_.prefs().set_int(keys::user, 1);
      open_in_play();
      // Gun's statics survive a scene load as well. Without this the last case would leave the
      // rifle inactive and the back-key round would fail from its first case.
      game::Gun::statics(app_).Active = true;
      c.setup();
      press(how);
      EXPECT_EQ(menu()->PauseFlag, c.may_pause);
      EXPECT_EQ(shown("PauseCanvas"), c.may_pause);
      // Where pausing was refused there is nothing to close, so the second press is left out.
      if (!c.may_pause) continue;
      press(how);
      EXPECT_FALSE(menu()->PauseFlag);
      EXPECT_FALSE(shown("PauseCanvas"));
    }
  }
}

TEST_F(pause_gameTest, PausingStopsZoomControlsMarksAndFullVolumeButNotTheClock) {
  // The stored gun number is the index into the menu's rifle list, so rifle 2 is the one in hand.
  app_.prefs().set_int(keys::gun, 2);
  open_in_play();
  // Zooming is set on the whole list to show that pausing ends it for the rifle in hand and leaves
  // the others as they are.
  for (auto& rifle : menu()->gun) rifle->Zooming = true;
  // An odd speed tells two things apart: pausing leaves 0.7 untouched, while resuming sets the
  // clock to 1 and does not restore 0.7.
  app_.clock().time_scale = 0.7f;
  press(Press::PauseButton);
  EXPECT_TRUE(menu()->PauseFlag);
  EXPECT_TRUE(shown("TopBar"));
  EXPECT_FALSE(shown("ActionCamera"));
  EXPECT_TRUE(shown("PauseCanvas"));
  EXPECT_FALSE(menu()->gun[2]->Zooming);
  EXPECT_TRUE(menu()->gun[0]->Zooming);
  EXPECT_FALSE(touch()->enabled());
  EXPECT_FALSE(tracking());
  EXPECT_EQ(volume(), 0);
  EXPECT_FLOAT_EQ(app_.clock().time_scale, 0.7f);
  // The rifle holds its fire while the menu is open.
  ASSERT_NE(game::pause_game::instance(app_), nullptr);
  EXPECT_TRUE(game::pause_game::instance(app_)->PauseFlag);

  press(Press::PauseButton);
  EXPECT_FALSE(menu()->PauseFlag);
  EXPECT_FALSE(shown("TopBar"));
  EXPECT_TRUE(shown("ActionCamera"));
  EXPECT_FALSE(shown("PauseCanvas"));
  EXPECT_TRUE(touch()->enabled());
  EXPECT_TRUE(tracking());
  EXPECT_EQ(volume(), 1);
  EXPECT_EQ(app_.clock().time_scale, 1);
  // The message after << is evaluated only when the check fails, so errors_[0] is not read from an
  // empty list.
  EXPECT_TRUE(errors_.empty()) << errors_[0];
}

// Pausing mutes a volume of 1, but 0.5 has to come through both pause and resume unchanged.
// Resuming to a fixed 1 would make the game louder than the player chose.
TEST_F(pause_gameTest, APlayersOwnLowerVolumeIsLeftAloneByPauseAndResume) {
  app_.prefs().set_float(keys::sound, 0.5f);
  open_in_play();
  // Sets the listener directly, so the test does not depend on anything in this scene applying the
  // stored volume.
  AudioListener::set_volume(app_, 0.5f);
  press(Press::BackKey);
  ASSERT_TRUE(menu()->PauseFlag);
  EXPECT_EQ(volume(), 0.5f);
  menu()->resume_game();
  EXPECT_EQ(volume(), 0.5f);
}

// Index 6 lies outside the list of three rifles. The missing zoom reset must not cut the pause
// short: the panel still opens, the touch controls still go off, and one error names the index.
TEST_F(pause_gameTest, ARifleMissingFromTheListStillOpensTheWholePanelAndSaysSo) {
  app_.prefs().set_int(keys::gun, 6);
  open_in_play();
  press(Press::PauseButton);
  EXPECT_TRUE(menu()->PauseFlag);
  EXPECT_TRUE(shown("PauseCanvas"));
  EXPECT_FALSE(touch()->enabled());
  // ASSERT and not EXPECT, because the next line reads errors_[0].
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("gun index 6"), std::string::npos) << errors_[0];
}

TEST_F(pause_gameTest, TheCoinCountersFollowTheStoreEveryFrame) {
  open();
  // Changes the store behind the menu's back, with the briefing still up; one frame is enough for
  // the three labels to follow.
  app_.prefs().set_int(keys::coins, 1234);
  step();
  for (const char* counter : {"Coins", "CoinsFail", "CoinsComplete"})
    EXPECT_EQ(obj(counter)->get_component<Text>()->text, "1234") << counter;
}

TEST_F(pause_gameTest,
       RestartAsksForTheInterstitialOnlyOutsideTheCompletionPanelAndAtTheLastMissionShowsThePicture) {
  // A null panel means the restart comes from the pause panel. In the cases below a restart either
  // reloads the mission or shows the picture, and the picture needs both mission 48 and the
  // completion panel.
  struct Case {
    const char* what;
    int mission;
    const char* panel;
    bool interstitial, reloads, picture;
  };
  const std::vector<Case> cases = {
      {"from the pause panel", 5, nullptr, true, true, false},
      {"from the failure panel", 5, "FailPanel", true, true, false},
      {"from the failure panel of the last mission", 48, "FailPanel", true, true, false},
      {"from the completion panel", 5, "CompletePanel", false, true, false},
      {"from the completion panel of the last mission", 48, "CompletePanel", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Distinct start values make the changes readable: the try counter goes from 2 to 3, and
    // ammo_pack goes from 1 to 3 by taking the value of ammo.
    app_.prefs().set_int(keys::try_counter, 2);
    app_.prefs().set_int(keys::ammo, 3);
    app_.prefs().set_int(keys::ammo_pack, 1);
    open_in_play(c.mission);
    if (c.panel) obj(c.panel)->set_active(true);
    // Both counts are taken after open_in_play(), which has already built the scene once.
    int builds = mission_builds_;
    int ads = comp_ads();
    app_.clock().time_scale = 0.3f;
    menu()->restart_level();
    EXPECT_EQ(app_.clock().time_scale, 1);
    EXPECT_EQ(app_.prefs().get_int(keys::try_counter), 3);
    EXPECT_EQ(app_.prefs().get_int(keys::ammo_pack), 3);
    EXPECT_FALSE(menu()->out_of_ammo->enabled());
    // The overlay starts hidden in a new build, so seeing it here also shows that the reload has
    // not happened yet and that the old scene is still the one being looked at.
    EXPECT_TRUE(shown("LoadingCanvas"));
    EXPECT_EQ(volume(), 0);
    EXPECT_EQ(comp_ads() - ads, c.interstitial ? 1 : 0);
    EXPECT_EQ(briefing()->restart_promo_pressed, c.picture);
    EXPECT_EQ(shown("Promo"), c.picture);
    // The requested load runs in this frame; only now can the number of builds tell a reload from
    // a held scene.
    step();
    EXPECT_EQ(mission_builds_ - builds, c.reloads ? 1 : 0);
  }
}

// Tutorial_lvl1 goes back to 0 only when the user value is 0 and the mission is 0. The second case
// breaks the first condition, the third breaks the other, and the fourth starts at 0 and stays
// there.
TEST_F(pause_gameTest, RestartingTheFirstMissionAsAFirstTimePlayerBringsTheTutorialBack) {
  struct Case {
    int user, tutorial, mission, want_tutorial;
  };
  for (const Case& c : {Case{0, 1, 0, 0}, Case{1, 1, 0, 1}, Case{0, 1, 3, 1}, Case{0, 0, 0, 0}}) {
    SCOPED_TRACE("user " + std::to_string(c.user) + ", Tutorial_lvl1 " + std::to_string(c.tutorial) +
                 ", mission " + std::to_string(c.mission));
    // The mission is opened as a returning player in each case, and the case's own values are
    // stored afterwards, so they bear on the restart alone.
    app_.prefs().set_int(keys::user, 1);
    open_in_play(c.mission);
    app_.prefs().set_int(keys::user, c.user);
    app_.prefs().set_int(keys::Tutorial_lvl1, c.tutorial);
    menu()->restart_level();
    EXPECT_EQ(app_.prefs().get_int(keys::Tutorial_lvl1), c.want_tutorial);
    // Lets the requested reload run, so it is not still waiting when the next case loads its
    // scene.
    step();
  }
}

// Leaving is held back only when mission 48 and the completion panel come together; mission 47
// with the same panel goes straight to the menu.
TEST_F(pause_gameTest, HomeLeavesForTheMenuExceptFromTheLastMissionsCompletionPanel) {
  struct Case {
    const char* what;
    int mission;
    const char* panel;
    bool picture;
  };
  const std::vector<Case> cases = {
      {"from the pause panel of the last mission", 48, nullptr, false},
      {"from the failure panel of the last mission", 48, "FailPanel", false},
      {"from the completion panel", 47, "CompletePanel", false},
      {"from the completion panel of the last mission", 48, "CompletePanel", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_in_play(c.mission);
    if (c.panel) obj(c.panel)->set_active(true);
    app_.clock().time_scale = 0.3f;
    menu()->load_home();
    EXPECT_EQ(app_.clock().time_scale, 1);
    // Has to be read before the step, while the briefing of this mission is still there.
    EXPECT_EQ(briefing()->home_promo_pressed, c.picture);
    step();
    EXPECT_EQ(app_.scenes().active_name(), c.picture ? "MyLevels" : "Menu Scene");
  }
}

TEST_F(pause_gameTest, TheLevelsButtonOpensTheMenuOnTheLevelSelection) {
  open_in_play();
  // A stopped clock would follow the player into the menu, so leaving has to set it running again.
  app_.clock().time_scale = 0;
  menu()->load_levels();
  EXPECT_EQ(app_.clock().time_scale, 1);
  // The value 1 is what makes the main menu start on its mission list; MainMenuTest covers the
  // receiving side.
  EXPECT_EQ(app_.statics<game::GameStatStatics>().DummyStats, 1);
  step();
  EXPECT_EQ(app_.scenes().active_name(), "Menu Scene");
}

TEST_F(pause_gameTest, NextShowsTheLoadingOverlayAndLeavesAsHomeDoes) {
  // On mission 48 the picture keeps the scene loaded, which is the only way to watch the overlay
  // go away again.
  open_in_play(48);
  obj("CompletePanel")->set_active(true);
  menu()->next();
  EXPECT_TRUE(shown("LoadingCanvas"));
  EXPECT_FALSE(shown("Bullets"));
  EXPECT_FALSE(shown("Coins"));
  EXPECT_TRUE(briefing()->home_promo_pressed);
  // The picture holds the scene: the overlay gives the counters back after three seconds.
  run(3 - 2 * kFrame64);
  EXPECT_TRUE(shown("LoadingCanvas"));
  run(4 * kFrame64);
  EXPECT_FALSE(shown("LoadingCanvas"));
  EXPECT_TRUE(shown("Bullets"));
  EXPECT_TRUE(shown("Coins"));

  // On an ordinary mission the same call leaves for the menu at the next frame.
  open_in_play(12);
  obj("CompletePanel")->set_active(true);
  menu()->next();
  step();
  EXPECT_EQ(app_.scenes().active_name(), "Menu Scene");
}

TEST_F(pause_gameTest, RelifeRestartsOnlyWhenTheRetryVideoWasWatched) {
  for (AdOutcome outcome : {AdOutcome::Complete, AdOutcome::Close}) {
    SCOPED_TRACE(outcome == AdOutcome::Complete ? "watched" : "closed");
    open_in_play();
    obj("FailPanel")->set_active(true);
    // Forgets calls recorded while the scene opened or in the earlier round, so the list compared
    // below holds just the request made by Relife().
    services_.calls->clear();
    services_.ads.set_next_outcome(outcome);
    int builds = mission_builds_;
    menu()->Relife();
    EXPECT_EQ(services_.calls->texts_of("show_rewarded_video"),
              std::vector<std::string>{"show_rewarded_video(55)"});
    // A few frames give both the video's result and the reload it may ask for time to go through.
    run(4 * kFrame64);
    EXPECT_EQ(mission_builds_ - builds, outcome == AdOutcome::Complete ? 1 : 0);
  }
}

// The video's answer may come back when the pause menu that asked for it is gone. That late answer
// must neither rebuild the mission nor pull the player out of the menu.
TEST_F(pause_gameTest, TheRetryVideoEndingAfterTheMissionWasLeftRestartsNothing) {
  open_in_play();
  // Hold keeps the video open until complete_held(), which makes it possible to change scene in
  // between.
  services_.ads.set_next_outcome(AdOutcome::Hold);
  menu()->Relife();
  menu()->load_levels();
  step();
  int builds = mission_builds_;
  // Makes sure a video really was waiting; without it the test would pass even if none had been
  // asked for.
  ASSERT_TRUE(services_.ads.complete_held());
  run(4 * kFrame64);
  EXPECT_EQ(mission_builds_, builds);
  EXPECT_EQ(app_.scenes().active_name(), "Menu Scene");
}

TEST_F(pause_gameTest, ThePromotionButtonOpensTheChosenLinkAndSaysWhenThereIsNone) {
  open_in_play();
  menu()->cross_promo_banner_val = 1;
  menu()->open_promo_ban_links();
  EXPECT_EQ(services_.platform.opened(), std::vector<std::string>{"https://example.com/b"});
  menu()->cross_promo_banner_val = 2;
  menu()->open_promo_ban_links();
  // Still one: the index past the end opened nothing and reported one error.
  EXPECT_EQ(services_.platform.opened().size(), 1u);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("ban_promo_links"), std::string::npos) << errors_[0];
}

}  // namespace
