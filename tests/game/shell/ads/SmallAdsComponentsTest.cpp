// The small components that show or hide advert content as their objects come and go, the
// mission-start report, the timed gift's restart and the F5 screen switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/shell/ads/AgeUse.h"
#include "game/shell/ads/AnalyticScript.h"
#include "game/shell/ads/FullScreenOption.h"
#include "game/shell/ads/HideAge.h"
#include "game/shell/ads/MYNative.h"
#include "game/shell/ads/NativePlayer.h"
#include "game/shell/ads/ShowBanner.h"
#include "game/shell/ads/ShowInserAdUse.h"
#include "game/shell/ads/TimePlan.h"
#include "game/shell/ads/UiManager.h"
#include "tests/game/shell/ads/AdsTestGame.h"

using namespace eng;

namespace small_ads_components_test {

// Checks small components whose work hangs on their object being shown, hidden or destroyed. Each
// test builds the component on an inactive object, fills in its fields, activates the object and
// then reads the scripted call log, the analytics events, the stored preferences or the state of
// another object. Some effects happen during activation itself, and others are checked only after
// one or more frames have been stepped.
class SmallAdsComponentsTest : public ::testing::Test {
 protected:
  SmallAdsComponentsTest() {
    g_.open("Menu Scene");
    // Opening the scene logs calls of its own, such as the ads manager initialising the video
    // service, which would upset the exact comparisons below.
    g_.services.calls->clear();
  }
  // An inactive object carrying a T, set up by `setup`.
  template <class T>
  T& hidden_with(const char* name, const std::function<void(T&)>& setup = {}) {
    GameObject& obj = g_.app.create_object(name);
    // Must come before the component is added and set up: on an active object its activation code
    // could run while the fields still hold their defaults.
    obj.set_active(false);
    T& c = obj.add_component<T>();
    if (setup) setup(c);
    return c;
  }
  std::vector<std::string> calls() { return g_.services.calls->texts(); }

  ads_test::Game g_;
};

TEST_F(SmallAdsComponentsTest, AdvertCallsFollowTheirObjectsShownAndHidden) {
  // The object is built through a function so that it is created inside the loop, just before its
  // checks. The two lists hold the exact calls expected on activation and on deactivation; an
  // empty list means no call at all.
  struct Case {
    const char* what;
    std::function<Component&()> make;
    std::vector<std::string> shown, hidden;
  };
  GameObject& age_screen = g_.app.create_object("AgePanel");
  GameObject& closed_screen = g_.app.create_object("Closed");
  closed_screen.set_active(false);
  const Case cases[] = {
      {"ShowBanner",
       [&]() -> Component& { return hidden_with<game::ShowBanner>("Banner"); },
       {"show_banner(bottom)"},
       {}},
      {"ShowInserAdUse",
       [&]() -> Component& {
         // The two fields become the first two arguments of the logged call: 161 and 2.5.
         return hidden_with<game::ShowInserAdUse>("Inter", [](auto& c) {
           c.MID = 161;
           c.Time = 2.5f;
         });
       },
       {"show_interstitial(161, 2.5, none)"},
       {}},
      {"AgeUse",
       [&]() -> Component& { return hidden_with<game::AgeUse>("Age"); },
       {"call_function(904)"},
       {"call_function(905)"}},
      {"HideAge over the age screen",
       [&]() -> Component& {
         // HideAge mirrors AgeUse: it sends 905 when shown and 904 when hidden, but only over an
         // age screen that is active.
         return hidden_with<game::HideAge>("Hide", [&](auto& c) { c.PPG = &age_screen; });
       },
       {"call_function(905)"},
       {"call_function(904)"}},
      {"HideAge, age screen closed",
       [&]() -> Component& {
         // With the age screen inactive, neither showing nor hiding makes a call.
         return hidden_with<game::HideAge>("Hide2", [&](auto& c) { c.PPG = &closed_screen; });
       },
       {},
       {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Component& c = k.make();
    g_.services.calls->clear();
    // No frame is stepped before the log is read, so the calls have to come from the activation
    // itself; the same holds for hiding.
    c.game_object().set_active(true);
    EXPECT_EQ(calls(), k.shown);
    g_.services.calls->clear();
    c.game_object().set_active(false);
    EXPECT_EQ(calls(), k.hidden);
  }
}

TEST_F(SmallAdsComponentsTest, RemovingABannerObjectClosesTheSdkBanner) {
  auto& banner = hidden_with<game::ShowBanner>("Banner");
  banner.game_object().set_active(true);
  g_.services.calls->clear();
  // Hiding a banner object makes no call, as the table above shows; destroying it is what closes
  // the SDK's banner.
  g_.app.destroy(banner.game_object());
  g_.app.step(1.0 / 60);
  EXPECT_EQ(calls(), std::vector<std::string>{"close_banner()"});
}

TEST_F(SmallAdsComponentsTest, NativeHoldersShowAfterATenthOfASecondAndHideWithTheirScreens) {
  GameObject& native = g_.app.create_object("Native");
  auto& my = hidden_with<game::MYNative>("MyNative", [&](auto& c) { c.MyNativeObj = &native; });
  // The native object starts active, so this also shows that MYNative hides it at once and brings
  // it back later.
  my.game_object().set_active(true);
  EXPECT_FALSE(native.active_self());
  g_.app.step(0.05);
  EXPECT_FALSE(native.active_self());
  // 0.05 + 0.06 = 0.11 seconds have now passed, just over the delay of a tenth.
  g_.app.step(0.06);
  EXPECT_TRUE(native.active_self());
  my.game_object().set_active(false);
  EXPECT_FALSE(native.active_self());
  // Hidden again before the tenth of a second is up: it stays hidden.
  my.game_object().set_active(true);
  g_.app.step(0.05);
  my.game_object().set_active(false);
  // By now 0.25 seconds have passed since activation, so a show still pending from before the hide
  // would have fired.
  g_.app.step(0.2);
  EXPECT_FALSE(native.active_self());

  // NativePlayer works the other way round: the native object is hidden while its own object is
  // shown and returns, without a delay, when that object is hidden.
  auto& player = hidden_with<game::NativePlayer>("Player", [&](auto& c) { c.NativeObj = &native; });
  native.set_active(true);
  player.game_object().set_active(true);
  EXPECT_FALSE(native.active_self());
  player.game_object().set_active(false);
  EXPECT_TRUE(native.active_self());
}

TEST_F(SmallAdsComponentsTest, AnalyticScriptReportsTheStoredMissionAsShownToThePlayer) {
  struct Case {
    int level_num;
    const char* name;
    int shown;
  };
  // The stored index counts from zero and the report from one, in both the name and the field: 6
  // is sent as Level_7 with level_index 7.
  const Case cases[] = {
      {0, "Level_1_Start_v42", 1}, {6, "Level_7_Start_v42", 7}, {48, "Level_49_Start_v42", 49}};
  for (const Case& k : cases) {
    g_.app.prefs().set_int(keys::level_num, k.level_num);
    hidden_with<game::AnalyticScript>("Report").game_object().set_active(true);
    g_.app.step(1.0 / 60);
    ASSERT_FALSE(g_.services.analytics.events().empty());
    EXPECT_EQ(g_.services.analytics.events().back(), (AnalyticsEvent{k.name, {{"level_index", k.shown}}}));
  }
  // The earlier reporters are still active while later cases run, so a total of three also shows
  // that each reports just once.
  EXPECT_EQ(g_.services.analytics.events().size(), 3u);
}

TEST_F(SmallAdsComponentsTest, TimePlanRestartsTheTimedGiftFromNow) {
  g_.services.platform.set_time_of_day("14:03:09");
  // An old value, so the check below can only pass if the component overwrites it.
  g_.app.prefs().set_int(keys::TimeNow, 5);
  hidden_with<game::TimePlan>("Plan").game_object().set_active(true);
  g_.app.step(1.0 / 60);
  // The gift's start is stored as seconds since midnight: 50400 + 180 + 9 = 50589.
  EXPECT_EQ(g_.app.prefs().get_int(keys::TimeNow), 14 * 3600 + 3 * 60 + 9);
}

TEST_F(SmallAdsComponentsTest, F5SwitchesBetweenFullScreenAndA1280By720Window) {
  g_.services.platform.start_as({800, 600}, false);
  hidden_with<game::FullScreenOption>("Screen").game_object().set_active(true);
  // A press needs one frame with the key down and one with it up; without the release, the next
  // call would not count as a new press.
  auto press_f5 = [&] {
    g_.app.input().feed_key(Key::F5, true);
    g_.app.step(1.0 / 60);
    g_.app.input().feed_key(Key::F5, false);
    g_.app.step(1.0 / 60);
  };
  press_f5();
  EXPECT_TRUE(g_.services.platform.is_fullscreen());
  press_f5();
  EXPECT_FALSE(g_.services.platform.is_fullscreen());
  // The window takes the fixed size, not the 800 by 600 it had at the start.
  EXPECT_EQ(g_.services.platform.window_size(), (WindowSize{1280, 720}));
  press_f5();
  EXPECT_TRUE(g_.services.platform.is_fullscreen()) << "back to full screen at the display's resolution";
  // Held down, the key switches once.
  g_.app.input().feed_key(Key::F5, true);
  for (int i = 0; i < 5; ++i) g_.app.step(1.0 / 60);
  EXPECT_FALSE(g_.services.platform.is_fullscreen());
}

TEST_F(SmallAdsComponentsTest, UiManagerRegistersItself) {
  auto& ui = hidden_with<game::UiManager>("Ui");
  EXPECT_EQ(game::UiManager::instance(g_.app), nullptr) << "not before its object first comes up";
  // Registration happens during activation, so the instance can be read without stepping a frame.
  ui.game_object().set_active(true);
  EXPECT_EQ(game::UiManager::instance(g_.app), &ui);
}

}  // namespace small_ads_components_test
