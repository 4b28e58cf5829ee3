// The main menu: the timed gift over the times of day, its labels, the video and social offers and
// their payments, the back operation and the back key over the panels, the consent gate, the audio
// settings and the first-run gift.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ScriptedAdService.h"
#include "engine/services/ScriptedPlatform.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameClasses.h"
#include "game/armory/GunSelection.h"
#include "game/armory/UpgradationOfGuns.h"
#include "game/armory/rotate_object.h"
#include "game/common/Keys.h"
#include "game/mission/cameras/MyCameraFollow.h"
#include "game/rules/GameStat.h"
#include "game/shell/MainMenu.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

using namespace eng;
using game::MainMenu;

namespace {

// Builds the whole menu scene by hand on scripted services. A test first puts its store values,
// time of day and SDK answers in place, then calls open(), because the menu reads many of them at
// start; after that it calls the menu's button handlers directly and steps frames where something
// runs over time.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest()
      : app_(
            testing_support::options_with({&register_engine_classes, &game::register_shell_classes,
                                           &game::register_cameras_classes, &game::register_armory_classes})),
        services_(app_.system<Services>().use_scripted()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    // Runs again at each open(), which points menu_, upgrades_ and gun_selection_ at the new
    // scene's components.
    app_.scenes().add("Menu Scene", [this](App& app) { build(app); });
    // The defaults describe a returning player who has had the gift and the first-run volumes.
    // Tests of the first start set the matching mark back to 0 before open().
    prefs().set_int(keys::user, 1);
    prefs().set_int(keys::user_first_time, 1);
    prefs().set_int(keys::sounds_firsttime, 1);
    prefs().set_float(keys::music, 1);
    prefs().set_float(keys::sound, 1);
    // A default answer for the tests that do not care; the SDK test replaces it before opening the
    // menu.
    services_.ads.set_function_result("400", {"1"});
  }

  PrefsStore& prefs() { return app_.prefs(); }

  GameObject& object(App& app, const std::string& name, bool active = true, GameObject* parent = nullptr) {
    GameObject& o = app.create_object(name, parent);
    o.set_active(active);
    return o;
  }
  Text* text(App& app, const std::string& name) { return &object(app, name).add_component<Text>(); }
  Button* button(App& app, const std::string& name) { return &object(app, name).add_component<Button>(); }
  // Parent and children both start hidden, so a child seen active later was switched on by the
  // menu.
  GameObject& with_children(App& app, const std::string& name, int n) {
    GameObject& o = object(app, name, false);
    for (int i = 0; i < n; ++i) object(app, name + " " + std::to_string(i), false, &o);
    return o;
  }

  // Fills in the references the menu works with before open() runs the first frame. Screens start
  // hidden apart from MainPanel, which is also where a normal visit begins.
  void build(App& app) {
    GameObject& script = object(app, "Veltor's Script");
    upgrades_ = &script.add_component<game::UpgradationOfGuns>();
    // The upgrade screen left on its second items, its scope button pressed.
    upgrades_->k = 2, upgrades_->l = 1, upgrades_->m = 3, upgrades_->n = 1;
    // The button's green starts at 0.5 and the normal value is 0.2, so the reset done by Back()
    // shows up as a change of that one channel.
    upgrades_->normal_color_g = 0.2f;
    upgrades_->upgrade_btns.emplace_back(&object(app, "Scope"));
    upgrades_->upgrade_btns.back()->add_component<Image>().color = Color(1, 0.5f, 0, 1);
    menu_ = &script.add_component<MainMenu>();
    MainMenu& m = *menu_;
    m.MainPanel = &object(app, "MainPanel");
    GameObject& guns_panel = object(app, "GunSelection", false);
    gun_selection_ = &guns_panel.add_component<game::GunSelection>();
    // Seven names for the seven rifles added below; the two lists share their index.
    gun_selection_->gunnames = {"0", "1", "2", "3", "4", "5", "6"};
    m.GunSelection = &guns_panel;
    m.LevelSelection = &object(app, "LevelSelection", false);
    m.RecommendPanel = &object(app, "RecommendPanel", false);
    m.GunUpgradation = &object(app, "GunUpgradation", false);
    m.free_coins_panel = &object(app, "free_coins_panel", false);
    m.Top_Bar = &with_children(app, "Top_Bar", 1);
    m.Guns = &object(app, "Guns", false);
    // Only the first rifle starts visible. The tests rely on the model being its rifle's first
    // child, and on its rotation and collider being off, since Back() is expected to turn them on
    // for some rifles and not for others.
    for (int i = 0; i < 7; ++i) {
      GameObject& gun = object(app, "Gun " + std::to_string(i), i == 0, m.Guns.get());
      GameObject& model = object(app, "Model", true, &gun);
      model.add_component<game::rotate_object>().set_enabled(false);
      model.add_component<BoxCollider>().set_enabled(false);
      gun_selection_->Guns.emplace_back(&gun);
    }
    // The first rifle carries the tag and is also the one the main camera must follow after
    // leaving the upgrade screen.
    m.Guns->children().front()->set_tag("GUN");
    object(app, "Main Camera").add_component<game::MyCameraFollow>();
    m.gun_lookat_cam = &object(app, "Gun LookAt Camera");
    m.gun_lookat_cam->add_component<game::MyCameraFollow>();
    m.SettingPanel = &object(app, "SettingPanel", false);
    m.MorePanel = &object(app, "MorePanel", false);
    m.RewardPanel = &object(app, "RewardPanel", false);
    // Ten coins, so that the closing animation can be caught with some of them shown and later
    // checked with the full set.
    m.reward_coins_anim = &with_children(app, "RewardCoins", 10);
    m.money_of_reward_freecoins = &with_children(app, "FreeCoins", 3);
    m.MusicOfMenu = &object(app, "Music");
    m.MusicOfMenu->add_component<AudioSource>();
    m.MusicSlider = &object(app, "MusicSlider").add_component<Slider>();
    m.SoundSlider = &object(app, "SoundSlider").add_component<Slider>();
    // In the button pairs index 0 shows while the sound or music is on and index 1 while it is
    // off. In panelforquit index 0 is the quit panel and index 1 the settings.
    for (int i = 0; i < 2; ++i) {
      m.music_on_off_btns.emplace_back(&object(app, "Music " + std::to_string(i)));
      m.sound_on_off_btns.emplace_back(&object(app, "Sound " + std::to_string(i)));
      m.panelforquit.emplace_back(&object(app, i == 0 ? "QuitPanel" : "SettingsShown", false));
    }
    m.MenuScore = text(app, "MenuScore");
    m.TopBarScore = text(app, "TopBarScore");
    m.reward_TopBarScore = text(app, "RewardScore");
    m.TimeText = text(app, "TimeText");
    m.TimeOnt = &object(app, "TimeOnt", false);
    // Offers are numbered from 1 but the labels from 0, so offer 3 writes to VideoCoinText[2].
    for (int i = 0; i < 3; ++i) m.VideoCoinText.emplace_back(text(app, "Video " + std::to_string(i)));
    m.youtube_btn = button(app, "youtube");
    m.fb_btn = button(app, "facebook");
    m.share_btn = button(app, "share");
    m.free_btn = button(app, "collect");
    // Starts locked; an accepted social offer is what unlocks it.
    m.free_btn->interactable = false;
    m.more = &object(app, "more", false);
    m.age = text(app, "age");
    m.age->text = "适合12岁以上";
    m.ToggleButton = &object(app, "Consent").add_component<Toggle>();
    m.tips = &object(app, "Tips").add_component<Image>();
    m.tips->set_enabled(false);
    m.video_channel_link = "https://video.example/channel";
    m.social_page_link = "https://social.example/page";
    m.support_mail = "help@sniper.example";
  }

  // Can be called again within a test to act as the next visit: the scene is new, while store and
  // statics carry over.
  void open() {
    app_.scenes().load_now("Menu Scene");
    app_.step(kFrame60);
  }
  // The small tolerance keeps rounding in the summed frame times from adding a frame at the end,
  // which would matter for checks close to a deadline.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame60) app_.step(kFrame60);
  }
  // One frame with the key down and one with it up, so consecutive calls are separate presses.
  void press_back() {
    app_.input().feed_key(kBackKey, true);
    app_.step(kFrame60);
    app_.input().feed_key(kBackKey, false);
    app_.step(kFrame60);
  }
  int coins() { return prefs().get_int(keys::coins); }
  // An unset reference counts as not shown.
  bool shown(const Ref<GameObject>& o) { return o && o->active_self(); }

  App app_;
  ScriptedServices services_;
  std::vector<std::string> errors_;
  // These are null until the first open() and are replaced by each later one, so tests read them
  // afresh after reopening.
  MainMenu* menu_ = nullptr;
  game::UpgradationOfGuns* upgrades_ = nullptr;
  game::GunSelection* gun_selection_ = nullptr;
};

// ---- timed gift ----

struct GiftCase {
  // Seconds since midnight, without a date: 72000 is 20:00:00 and 86280 is 23:58:00. Zero doubles
  // as "never claimed".
  int claimed;  // "TimeNow"
  const char* now;
  const char* label;
};

// The wait normally ends at claim + 300 seconds on the clock of the current day. After a claim at
// 72000, midnight leaves 72300 seconds, or 1205 minutes; the label puts a 0 in front of the
// minutes, hence 01205:00. A claim from 86100 on has its end past midnight and wraps: 86280 + 300
// - 86400 = 180, so 03:00 at midnight. One second below that border, 86099 leaves 86399 seconds,
// or 01439:59.
TEST(MainMenuGift, TheGiftWaitsFiveMinutesByTheTimeOfDay) {
  const GiftCase cases[] = {
      {0, "12:00:00", "立即获取"},      // never claimed: ready
      {0, "00:02:00", "03:00"},         // ...except in the first five minutes of the day
      {72000, "20:00:00", "05:00"},     // right after a claim at 20:00
      {72000, "20:03:51", "01:09"},     // seconds always with two digits
      {72000, "20:04:59", "00:01"},     //
      {72000, "20:05:00", "立即获取"},  // ready again from 20:05
      {72000, "23:59:59", "立即获取"},  // until midnight
      {72000, "00:00:00", "01205:00"},  // then locked until 20:05, minutes in full
      {72000, "00:00:05", "01204:55"},  //
      {86280, "23:58:00", "05:00"},     // a claim at 23:58
      {86280, "23:59:59", "03:01"},     //
      {86280, "00:00:00", "03:00"},     // its five minutes run on across midnight
      {86280, "00:02:59", "00:01"},     //
      {86280, "00:03:00", "立即获取"},  // and it unlocks at 00:03
      {86280, "12:00:00", "立即获取"},  //
      {86280, "23:58:30", "04:30"},     // locked again from 23:58 the next day
      {86100, "00:00:00", "立即获取"},  // a claim at 23:55:00 is ready at midnight
      {86099, "00:00:00", "01439:59"},  // one second earlier it is an ordinary claim
  };
  for (const GiftCase& c : cases) {
    // Turns the clock text into the same unit as the stored claim, so the two can be subtracted.
    int now = TimeOfDay::parse(c.now)->seconds_since_midnight();
    EXPECT_EQ(MainMenu::gift_label(MainMenu::gift_wait(c.claimed, now)), c.label)
        << "claimed at " << c.claimed << ", now " << c.now;
  }
}

// Covers the whole round: ready, claimed, refused, ready again. The claim adds 5000 coins, stores
// the time as 72000 and changes the label in the same call, without waiting for a frame.
TEST_F(MainMenuTest, AClaimPaysOnceAndRestartsTheCountdownAtOnce) {
  services_.platform.set_time_of_day("20:00:00");
  prefs().set_int(keys::coins, 100);
  open();
  EXPECT_TRUE(menu_->CanGet);
  EXPECT_EQ(menu_->TimeText->text, "立即获取");

  menu_->TimeCoin();
  EXPECT_EQ(coins(), 5100);
  EXPECT_EQ(prefs().get_int(keys::TimeNow), 72000);
  EXPECT_EQ(menu_->TimeText->text, "05:00");

  menu_->TimeCoin();  // too early: the notice for one real second, no coins
  EXPECT_EQ(coins(), 5100);
  EXPECT_TRUE(shown(menu_->TimeOnt));
  // With game time stopped the notice must still go away, so it has to be counting real time; the
  // runs check it at 0.9 and 1.1 seconds.
  app_.clock().time_scale = 0;
  run(0.9);
  EXPECT_TRUE(shown(menu_->TimeOnt));
  run(0.2);
  EXPECT_FALSE(shown(menu_->TimeOnt));

  // Exactly five minutes after the claim: the limit itself already counts as ready.
  services_.platform.set_time_of_day("20:05:00");
  app_.step(kFrame60);
  EXPECT_TRUE(menu_->CanGet);
}

TEST_F(MainMenuTest, TheStoredClaimIsReadAtStart) {
  // Claimed at 23:58:00 and opened at 00:01:00: 86280 + 300 - 86400 - 60 leaves 120 seconds, shown
  // as 02:00.
  prefs().set_int(keys::TimeNow, 86280);
  services_.platform.set_time_of_day("00:01:00");
  open();
  EXPECT_EQ(menu_->UseTime, 86280);
  EXPECT_EQ(menu_->TimeText->text, "02:00");
  EXPECT_FALSE(menu_->CanGet);
}

// ---- video offers ----

struct VideoCase {
  // One watched video. The offer's number is also how many videos it needs; advert is the number
  // expected in the SDK call, and coins_paid stays 0 until the last video of the offer.
  int offer;
  int watched_before;
  int advert;
  int coins_paid;
  int watched_after;
  const char* label;
};

// Offer 3 with one video watched goes to 2/3 and pays nothing; with two watched it pays 25000 and
// the count starts over at 0/3. Offer 1 therefore pays on each video and its label stays at 0/1.
TEST_F(MainMenuTest, EachVideoCountsTowardItsOfferAndTheLastOnePays) {
  const VideoCase cases[] = {
      {1, 0, 51, 10000, 0, "立即领取(0/1)"}, {2, 0, 54, 0, 1, "立即领取(1/2)"},
      {2, 1, 54, 15000, 0, "立即领取(0/2)"}, {3, 1, 55, 0, 2, "立即领取(2/3)"},
      {3, 2, 55, 25000, 0, "立即领取(0/3)"},
  };
  open();
  for (const VideoCase& c : cases) {
    // The count is changed while the menu is already open, so VideoCoin() has to work from the
    // store and not from a copy taken at start.
    prefs().set_int(keys::VideoCoin(c.offer), c.watched_before);
    int before = coins();
    menu_->VideoCoin(c.offer);
    // Gives the video's result a frame to arrive before the coins and the label are checked.
    app_.step(kFrame60);
    std::string what = "offer " + std::to_string(c.offer) + " after " + std::to_string(c.watched_before);
    EXPECT_EQ(services_.ads.calls().texts_of("show_rewarded_video").back(),
              "show_rewarded_video(" + std::to_string(c.advert) + ")")
        << what;
    EXPECT_EQ(coins() - before, c.coins_paid) << what;
    EXPECT_EQ(prefs().get_int(keys::VideoCoin(c.offer)), c.watched_after) << what;
    EXPECT_EQ(menu_->VideoCoinText[static_cast<size_t>(c.offer - 1)]->text, c.label) << what;
  }
}

TEST_F(MainMenuTest, AVideoClosedEarlyCountsNothingAndTheLabelsStartFromTheStore) {
  // Stored before open(), to show that a half-finished offer picks up its label where the player
  // left it.
  prefs().set_int(keys::VideoCoin(3), 2);
  open();
  EXPECT_EQ(menu_->VideoCoinText[0]->text, "立即领取(0/1)");
  EXPECT_EQ(menu_->VideoCoinText[2]->text, "立即领取(2/3)");
  // Applies to the next video only: the offer's video is closed early, while the free-coins video
  // after it runs to its end and pays its 300.
  services_.ads.set_next_outcome(AdOutcome::Close);
  menu_->VideoCoin(3);
  menu_->free_coins(300);
  app_.step(kFrame60);
  EXPECT_EQ(prefs().get_int(keys::VideoCoin(3)), 2);
  EXPECT_EQ(coins(), 300);  // the plain free-coins video was watched to the end
  EXPECT_EQ(services_.ads.calls().texts_of("show_rewarded_video").back(), "show_rewarded_video(51)");
}

// ---- social offers ----

TEST_F(MainMenuTest, ASocialOfferPaysOnlyAfterMoreThanFiveSecondsAwayAndOnlyOnce) {
  // A social offer runs in three calls: the button opens the link and marks the offer as pending,
  // InitilizeFreeCoinTimer() starts the time away, and FinalFreeCoinTimer() judges it on return.
  open();
  menu_->youtube_free_coins_fun();
  EXPECT_EQ(services_.platform.opened().back(), "https://video.example/channel");
  menu_->InitilizeFreeCoinTimer();
  // Four seconds is too short. The offer is dropped, not kept waiting, so the player has to press
  // the button again for another try.
  app_.step(4.0);
  menu_->FinalFreeCoinTimer();
  EXPECT_FALSE(menu_->isyoutube);
  EXPECT_EQ(menu_->coins_val_onfreecoins, 0);
  EXPECT_EQ(prefs().get_int(keys::youtubeClicked), 0);

  menu_->youtube_free_coins_fun();
  menu_->InitilizeFreeCoinTimer();
  app_.step(6.0);
  menu_->FinalFreeCoinTimer();
  // At this point the reward is only noted; coins reach the store when the reward panel is closed.
  EXPECT_EQ(menu_->coins_val_onfreecoins, 5000);
  EXPECT_EQ(prefs().get_int(keys::youtubeClicked), 1);
  EXPECT_FALSE(menu_->youtube_btn->interactable);
  EXPECT_TRUE(menu_->fb_btn->interactable);
  EXPECT_TRUE(menu_->free_btn->interactable);
  EXPECT_FALSE(menu_->isyoutube);

  // Starts the payment: 5000 in steps of 10 takes 500 frames, a little over eight seconds at sixty
  // frames a second. One second in, it must be partly paid, and ten more seconds are enough to
  // finish it.
  menu_->free_coins_reward_panel_off_anim();
  run(1.0);
  int part = coins();
  EXPECT_GT(part, 0);
  EXPECT_LT(part, 5000);  // paid in steps of 10, one per frame
  EXPECT_EQ(part % 10, 0);
  run(10);
  EXPECT_EQ(coins(), 5000);
  // A second close must not pay again, so the waiting amount has to be used up by the first.
  menu_->free_coins_reward_panel_off_anim();  // nothing is waiting any more
  run(1);
  EXPECT_EQ(coins(), 5000);

  open();  // the next visit to the menu
  // The button is new in this scene, so its locked state can only come from the stored mark.
  EXPECT_FALSE(menu_->youtube_btn->interactable);
  EXPECT_TRUE(menu_->fb_btn->interactable);
}

TEST_F(MainMenuTest, SharingAndTheSocialPagePayAThousand) {
  open();
  // Opens one offer and then another without returning in between, so that two could be pending;
  // only the one for sharing may survive.
  menu_->facebook_free_coins_fun();
  EXPECT_EQ(services_.platform.opened().back(), "https://social.example/page");
  menu_->shareit_free_coins_fun();  // the later offer is the pending one
  EXPECT_FALSE(menu_->isfacebook);
  menu_->InitilizeFreeCoinTimer();
  app_.step(6.0);
  menu_->FinalFreeCoinTimer();
  EXPECT_EQ(menu_->coins_val_onfreecoins, 1000);
  EXPECT_EQ(prefs().get_int(keys::SHARECLICKED), 1);
  // The replaced offer is not marked as used, which leaves it open for a later visit.
  EXPECT_EQ(prefs().get_int(keys::FacebookClicked), 0);
  EXPECT_FALSE(menu_->share_btn->interactable);
}

TEST_F(MainMenuTest, ThePromoCodeMailIsEscaped) {
  open();
  // Subject and body are percent-escaped separately: a space becomes %20, a colon %3A and a line
  // break %0A, while the ? and & that divide the address stay as they are.
  menu_->EmailUs_free_gift();
  EXPECT_EQ(
      services_.platform.opened().back(),
      "mailto:help@sniper.example?subject=Quorrin%3A%20Promo%20Code&body=Please%20give%20me%20promo%20code"
      "%0A%0A%0A%0A________%0A%0A%0A%0A________");
  // A plus sign must become %2B, or a reader might take it for a space; é is escaped byte by byte
  // from its two UTF-8 bytes.
  EXPECT_EQ(MainMenu::MyEscapeURL("a+b é"), "a%2Bb%20%C3%A9");
}

// ---- back ----

TEST_F(MainMenuTest, BackWalksFromEachScreenToTheOneBefore) {
  // Back() picks its way by BackString, so the string and the visible panels have to agree. The
  // test checks or sets both at each screen, going down to the upgrade screen and back up to the
  // main panel.
  open();
  menu_->Play();
  EXPECT_FALSE(shown(menu_->MainPanel));
  EXPECT_TRUE(shown(menu_->GunSelection) && shown(menu_->Guns) && shown(menu_->Top_Bar));
  EXPECT_EQ(menu_->BackString, "GunSelection");

  // The gun selection's equip moves on to the mission list.
  menu_->GunSelection->set_active(false);
  menu_->LevelSelection->set_active(true);
  menu_->RecommendPanel->set_active(true);
  menu_->BackString = "LevelSelection";
  // Rifle 0 is the one showing so far; storing 2 proves that Back() takes the selection from the
  // store.
  prefs().set_int(keys::gun, 2);
  menu_->Back();
  EXPECT_TRUE(shown(menu_->GunSelection));
  EXPECT_FALSE(shown(menu_->LevelSelection) || shown(menu_->RecommendPanel));
  // The selection shows the equipped rifle again.
  EXPECT_EQ(gun_selection_->active_gun_val, 2);
  EXPECT_TRUE(gun_selection_->Guns[2]->active_self());
  EXPECT_EQ(menu_->BackString, "GunSelection");

  // The upgrade screen.
  menu_->GunSelection->set_active(false);
  menu_->GunUpgradation->set_active(true);
  menu_->BackString = "GunUpgradation";
  menu_->Back();
  // Back to the normal 0.2 from the 0.5 that build() gave the pressed button.
  EXPECT_FLOAT_EQ(upgrades_->upgrade_btns.front()->get_component<Image>()->color.g, 0.2f)
      << "kind buttons normal again";
  EXPECT_EQ(upgrades_->k + upgrades_->l + upgrades_->m + upgrades_->n, 0);
  EXPECT_TRUE(shown(menu_->GunSelection));
  EXPECT_FALSE(shown(menu_->GunUpgradation));
  // Leaving the upgrade screen turns rotation and collider on for the first five rifles only; the
  // last two keep them off.
  for (size_t i = 0; i < gun_selection_->Guns.size(); ++i) {
    GameObject& model = *gun_selection_->Guns[i]->children().front();
    EXPECT_EQ(model.get_component<game::rotate_object>()->enabled(), i < 5) << i;
    EXPECT_EQ(model.get_component<BoxCollider>()->enabled(), i < 5) << i;
  }
  EXPECT_EQ(app_.find("Main Camera")->get_component<game::MyCameraFollow>()->target.get(),
            gun_selection_->Guns[0].get());
  EXPECT_EQ(menu_->gun_lookat_cam->get_component<game::MyCameraFollow>()->offset, Vec3(0.18f, 0.31f, -0.7f));
  // Leaving this screen also marks the upgrade tutorial as done in the store.
  EXPECT_EQ(prefs().get_int(keys::Upgrade_Tutorial), 1);
  EXPECT_TRUE(menu_->Top_Bar->children().front()->active_self());

  // A second Back() from the gun selection ends at the main panel and clears not_on_mainmenu,
  // which the back key test sets for its sub-screen cases.
  menu_->Back();
  EXPECT_TRUE(shown(menu_->MainPanel));
  EXPECT_FALSE(shown(menu_->GunSelection));
  EXPECT_FALSE(menu_->not_on_mainmenu);

  menu_->free_coins_fun();
  EXPECT_TRUE(shown(menu_->free_coins_panel) && shown(menu_->Top_Bar));
  EXPECT_EQ(menu_->BackString, "ExtraCoins");
  menu_->Back();
  EXPECT_TRUE(shown(menu_->MainPanel));
  EXPECT_FALSE(shown(menu_->free_coins_panel));
  // The top bar is checked one frame later because the menu hides it in its frame update while the
  // main panel is active.
  app_.step(kFrame60);
  EXPECT_FALSE(shown(menu_->Top_Bar));  // hidden while the main panel shows
  EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
}

struct BackKeyCase {
  // First the state before the press, then the state expected after it. Flags and panels are
  // listed separately because a flag can change without its panel, as in the "main panel" case,
  // where the quit flag goes up and the quit panel stays hidden.
  const char* what;
  int user, user_first_time;
  bool sub_screen, quit_flag, setting_flag, quit_open, settings_open;
  // after one press
  bool main_panel, quit_flag_after, setting_flag_after, quit_open_after, settings_open_after;
};

// A user value of 0 or an unpaid gift makes the key do nothing at all. Otherwise a sub-screen goes
// back to the main panel, and an open quit or settings panel is closed. With both flags set the
// settings go first and the quit flag stays up.
TEST_F(MainMenuTest, TheBackKeyOverThePanelStates) {
  const BackKeyCase cases[] = {
      {"new player", 0, 1, true, false, false, false, false, false, false, false, false, false},
      {"gift not paid", 1, 0, true, false, false, false, false, false, false, false, false, false},
      {"on a sub-screen", 1, 1, true, false, false, false, false, true, false, false, false, false},
      {"main panel", 1, 1, false, false, false, false, false, true, true, false, false, false},
      {"quit panel", 1, 1, false, true, false, true, false, true, false, false, false, false},
      {"settings", 1, 1, false, false, true, false, true, true, false, false, false, false},
      {"quit flag, settings", 1, 1, false, true, true, false, true, true, true, false, false, false},
  };
  open();
  for (const BackKeyCase& c : cases) {
    prefs().set_int(keys::user, c.user);
    prefs().set_int(keys::user_first_time, c.user_first_time);
    // The menu is opened just once, so each case writes the full state and nothing carries over
    // from the one before.
    menu_->MainPanel->set_active(!c.sub_screen);
    menu_->free_coins_panel->set_active(c.sub_screen);
    menu_->not_on_mainmenu = c.sub_screen;
    // The sub-screen cases use the free-coins panel, whose BackString leads straight to the main
    // panel.
    menu_->BackString = c.sub_screen ? "ExtraCoins" : "";
    menu_->QuitFlag = c.quit_flag;
    menu_->settingflag = c.setting_flag;
    menu_->panelforquit[0]->set_active(c.quit_open);
    menu_->panelforquit[1]->set_active(c.settings_open);
    press_back();
    EXPECT_EQ(shown(menu_->MainPanel), c.main_panel) << c.what;
    EXPECT_EQ(menu_->QuitFlag, c.quit_flag_after) << c.what;
    EXPECT_EQ(menu_->settingflag, c.setting_flag_after) << c.what;
    EXPECT_EQ(shown(menu_->panelforquit[0]), c.quit_open_after) << c.what;
    EXPECT_EQ(shown(menu_->panelforquit[1]), c.settings_open_after) << c.what;
  }
}

TEST_F(MainMenuTest, BackFromAMissionOpensOnTheMissionListAndBackReturnsToTheGunSelection) {
  // Statics are set before open() because the menu reads them at its start. In a real run the
  // value 1 is left by the pause menu's load_levels().
  app_.statics<game::GameStatStatics>().DummyStats = 1;
  app_.statics<game::GameStatStatics>().skip_level_val = 1;
  open();
  EXPECT_FALSE(shown(menu_->MainPanel));
  EXPECT_TRUE(shown(menu_->LevelSelection) && shown(menu_->Guns) && shown(menu_->Top_Bar));
  EXPECT_EQ(menu_->BackString, "LevelSelection");
  // The request is used up at start, so it cannot act again on the next visit.
  EXPECT_EQ(app_.statics<game::GameStatStatics>().skip_level_val, 0);
  press_back();
  EXPECT_TRUE(shown(menu_->GunSelection));
  EXPECT_FALSE(shown(menu_->LevelSelection));
}

// ---- consent ----

TEST_F(MainMenuTest, WithTheToggleOffTheEntriesOnlyShowTheHintForTwoSeconds) {
  open();
  // The toggle guards three separate entries. They are called in a row without a frame between
  // them, so one check afterwards covers all three.
  menu_->ToggleButton->set_is_on(false);
  menu_->Play();
  menu_->OpenSettings();
  menu_->free_coins_fun();
  EXPECT_TRUE(shown(menu_->MainPanel));
  EXPECT_FALSE(shown(menu_->GunSelection) || shown(menu_->SettingPanel) || shown(menu_->free_coins_panel));
  EXPECT_TRUE(menu_->tips->enabled());
  // Brackets the two seconds: the hint is still up at 1.9 and gone at 2.1.
  run(1.9);
  EXPECT_TRUE(menu_->tips->enabled());
  run(0.2);
  EXPECT_FALSE(menu_->tips->enabled());

  // The same call that was refused above now goes through, so it was the toggle that held it back.
  menu_->ToggleButton->set_is_on(true);
  menu_->OpenSettings();
  EXPECT_TRUE(shown(menu_->SettingPanel));
  EXPECT_TRUE(menu_->settingflag);
}

TEST_F(MainMenuTest, TheSdkDecidesTheConsentToggleTheMoreEntryAndTheNotice) {
  // The SDK's answers have to be in place before open(), since the menu asks for them at its
  // start.
  services_.ads.set_function_result("400", {"0"});
  services_.ads.set_feature_state("902", {"1", "x"});
  services_.ads.set_copyright_line("© Quorrin");
  open();
  EXPECT_FALSE(menu_->ToggleButton->game_object().active_self());
  // The hidden toggle must also read as on; otherwise its check would lock the menu's entries with
  // no way for the player to change it.
  EXPECT_TRUE(menu_->ToggleButton->is_on());
  EXPECT_TRUE(shown(menu_->more));
  EXPECT_EQ(menu_->age->text, "适合12岁以上\n© Quorrin");
  EXPECT_EQ(services_.ads.calls().texts_of("report_page").back(), "report_page(开始界面)");
}

// ---- settings ----

TEST_F(MainMenuTest, TheSettingsReachTheMusicAndTheListener) {
  // Two different values, so that a mix-up of the music and sound settings would show.
  prefs().set_float(keys::music, 0.4f);
  prefs().set_float(keys::sound, 0.7f);
  open();
  // Music has a source of its own, whereas the sound setting goes to the listener; the two are
  // therefore checked in different places.
  auto* music = menu_->MusicOfMenu->get_component<AudioSource>();
  EXPECT_FLOAT_EQ(menu_->MusicSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(music->volume, 0.4f);
  EXPECT_FLOAT_EQ(AudioListener::volume(app_), 0.7f);

  // The on/off buttons pass 0 or 1. One call has to change the playing volume, the stored value
  // and which button of the pair is showing.
  menu_->music(0);
  EXPECT_FLOAT_EQ(music->volume, 0);
  EXPECT_FLOAT_EQ(prefs().get_float(keys::music), 0);
  EXPECT_FALSE(shown(menu_->music_on_off_btns[0]));
  EXPECT_TRUE(shown(menu_->music_on_off_btns[1]));
  menu_->sound(0);
  EXPECT_FLOAT_EQ(AudioListener::volume(app_), 0);
  menu_->sound(1);
  EXPECT_FLOAT_EQ(AudioListener::volume(app_), 1);
  EXPECT_TRUE(shown(menu_->sound_on_off_btns[0]));
  EXPECT_FALSE(shown(menu_->sound_on_off_btns[1]));

  // The test moves the slider and then calls the handler itself; the handler takes the value from
  // the slider, as it has no argument.
  menu_->SoundSlider->set_value(0.25f);
  menu_->sound_vol();
  EXPECT_FLOAT_EQ(AudioListener::volume(app_), 0.25f);
  EXPECT_FLOAT_EQ(prefs().get_float(keys::sound), 0.25f);
  menu_->MusicSlider->set_value(0.6f);
  menu_->music_vol();
  EXPECT_FLOAT_EQ(music->volume, 0.6f);
  EXPECT_FLOAT_EQ(prefs().get_float(keys::music), 0.6f);
}

TEST_F(MainMenuTest, TheFirstStartTurnsMusicAndSoundFullOn) {
  // The stored volumes start at 0, so the full volume after opening can only come from the
  // first-start set-up.
  prefs().set_int(keys::sounds_firsttime, 0);
  prefs().set_float(keys::music, 0);
  prefs().set_float(keys::sound, 0);
  open();
  EXPECT_FLOAT_EQ(menu_->MusicOfMenu->get_component<AudioSource>()->volume, 1);
  EXPECT_FLOAT_EQ(AudioListener::volume(app_), 1);
  EXPECT_EQ(prefs().get_int(keys::sounds_firsttime), 1);
}

// ---- first-run gift ----

TEST_F(MainMenuTest, TheFirstRunGiftPaysTwoThousandInStepsOfTen) {
  // Has to be stored before open(), because the reward panel is decided at start. The 50 coins
  // make sure the gift is added to what the player has.
  prefs().set_int(keys::user_first_time, 0);
  prefs().set_int(keys::coins, 50);
  open();
  EXPECT_TRUE(shown(menu_->RewardPanel));
  EXPECT_EQ(menu_->reward_TopBarScore->text, "50");

  menu_->AddCoinsToReward();
  // The first step of 10 is paid inside the call itself, before any frame, and the gift is marked
  // as given at that same moment and not at the end.
  EXPECT_EQ(coins(), 60);
  EXPECT_EQ(prefs().get_int(keys::user_first_time), 1);
  // 2000 in steps of 10 needs 200 steps, a little over three seconds at sixty frames a second:
  // unfinished after one second, complete after six.
  run(1.0);
  EXPECT_LT(coins(), 2050);
  run(5.0);
  EXPECT_EQ(coins(), 2050);
  EXPECT_EQ(menu_->reward_TopBarScore->text, "2050");

  menu_->RewardPanelClose();
  // Closing plays the coins first. After one second several are out but the panel may still be up;
  // at 1.6 seconds it is hidden and the ten coins are left switched on.
  run(1.0);
  int shown_coins = 0;
  for (GameObject* coin : menu_->reward_coins_anim->children()) shown_coins += coin->active_self();
  EXPECT_GT(shown_coins, 1);
  run(0.6);
  EXPECT_FALSE(shown(menu_->RewardPanel));
  for (GameObject* coin : menu_->reward_coins_anim->children()) EXPECT_TRUE(coin->active_self());

  // Calling it again adds its immediate step, from 2050 to 2060, but does not start the run of
  // further steps.
  menu_->AddCoinsToReward();  // the gift is paid in this process: one more step and no more
  run(1.0);
  EXPECT_EQ(coins(), 2060);
}

TEST_F(MainMenuTest, APlayerWhoHadTheGiftSeesNoRewardPanel) {
  // The fixture already stores user_first_time as 1, so opening the menu is the whole set-up here.
  open();
  EXPECT_FALSE(shown(menu_->RewardPanel));
}

}  // namespace
