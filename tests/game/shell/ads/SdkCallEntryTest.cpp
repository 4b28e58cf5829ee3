// The game's side of the advert SDK: starting it with the app's identifiers, what the game does
// once it reports success, the messages it passes on, and where the native advert is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/shell/ads/DemoHaoPingController.h"
#include "game/shell/ads/SdkCallEntry.h"
#include "game/shell/ads/ShowNative.h"
#include "tests/game/shell/ads/AdsTestGame.h"

using namespace eng;
using game::SdkCallEntry;
using game::SdkCallEntryStatics;

namespace sdk_call_entry_test {

// Runs the game's side of the advert SDK against scripted services. The fixture loads a "Review"
// scene holding an SDK entry with test identifiers and a review page controller, then each test
// starts the SDK or posts a report or message to the scripted advert service and steps a frame
// before looking at the outcome. Results are read from the one call log the scripted services
// share and from the per-app statics. The log keeps growing, so a test that checks a later stage
// clears it first.
class SdkCallEntryTest : public ::testing::Test {
 protected:
  SdkCallEntryTest() {
    // The builder runs inside load_now below, so the page pointer is already set when a test body
    // begins. The flag has its default by then, because member initialisers run before the
    // constructor body.
    g_.app.scenes().add("Review", [this](App& app) {
      auto& entry = app.create_object("SDK").add_component<SdkCallEntry>();
      entry.app_id = "sniper-app";
      entry.app_key = "sniper-key";
      if (!with_page_) return;
      GameObject& holder = app.create_object("Review Page Controller");
      page_ = &holder.add_component<game::DemoHaoPingController>();
      page_->m_page = &app.create_object("ReviewPage");
    });
    g_.app.scenes().load_now("Review");
  }
  std::vector<std::string> calls() { return g_.services.calls->texts(); }
  SdkCallEntryStatics& statics() { return g_.app.statics<SdkCallEntryStatics>(); }

  bool with_page_ = true;
  ads_test::Game g_;
  game::DemoHaoPingController* page_ = nullptr;
};

TEST_F(SdkCallEntryTest, StartingTheSdkConfiguresTheAppAndItsSuccessShowsTheFirstInterstitial) {
  // With automatic success off, the state between starting the SDK and its report can be checked;
  // the test posts the report itself.
  g_.services.ads.set_auto_initialise(false);
  ASSERT_TRUE(SdkCallEntry::Init(g_.app));
  EXPECT_EQ(calls(), (std::vector<std::string>{"initialise()",
                                               "configure_app(sniper-app, sniper-key, 100, 100, 0, 0)"}));
  // A successful Init only means the start was requested: the initialised flag stays false until
  // the report arrives, while the advert cycle is already marked as waiting.
  EXPECT_FALSE(statics().initialised);
  EXPECT_TRUE(statics().cycle_waiting);
  g_.services.calls->clear();
  // The SDK says so between frames, twice over the run: each report carries the next step.
  for (int step = 0; step < 2; ++step) {
    g_.services.ads.post_initialised();
    g_.app.step(1.0 / 60);
    EXPECT_TRUE(statics().initialised);
    EXPECT_FALSE(statics().cycle_waiting);
    EXPECT_TRUE(statics().reporting);
    // The counter is raised after its old value has gone into the progress name: the first report
    // sends TimerStep0 and leaves 1, the second sends TimerStep1 and leaves 2.
    EXPECT_EQ(statics().step_counter, step + 1);
  }
  // The whole log is compared, so a repeated report must make the same three calls again, in this
  // order and with nothing between them.
  EXPECT_EQ(calls(), (std::vector<std::string>{"show_interstitial(120, 1, none)", "start_advert_cycle()",
                                               "report_game_progress(GS_0_TimerStep0_定时上报_0, , , , )",
                                               "show_interstitial(120, 1, none)", "start_advert_cycle()",
                                               "report_game_progress(GS_0_TimerStep1_定时上报_0, , , , )"}));
}

TEST_F(SdkCallEntryTest, WithoutACallEntryTheSdkIsNotStartedAndTheGameSaysSo) {
  g_.app.scenes().load_now("Splash");
  // The registered pointer and the object are separate: both have to go before Init is left
  // without an entry.
  g_.app.statics<SdkCallEntryStatics>().instance = nullptr;
  g_.app.step(1.0 / 60);
  // The entry of the first scene rides on to the next scene: remove it to have none at all.
  for (GameObject* sdk : g_.app.find_all_named("SDK")) g_.app.destroy(*sdk);
  g_.app.step(1.0 / 60);
  EXPECT_FALSE(SdkCallEntry::Init(g_.app));
  EXPECT_TRUE(g_.services.calls->texts_of("initialise").empty());
  // The count is asserted, not just expected, because the next line reads the first element.
  ASSERT_EQ(g_.errors.size(), 1u);
  EXPECT_NE(g_.errors[0].find("SdkCallEntry.Init"), std::string::npos);
}

TEST_F(SdkCallEntryTest, AConfirmedReviewThanksThePlayerOnceThePageWaitsForIt) {
  struct Case {
    const char* message;
    bool page_there, clicked;
    bool thanked;
  };
  // Thanks need three things at once: 151 as the whole first field before the bar, a registered
  // page, and an earlier click. "801|151" has the code in the wrong field, and "1511|x" merely
  // begins with it.
  const Case cases[] = {
      {"151|store", true, true, true},   {"151", true, true, true},      {"151|store", false, true, false},
      {"151|store", true, false, false}, {"801|151", true, true, false}, {"", true, true, false},
      {"1511|x", true, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("\"") + k.message + "\"");
    // The cases share one page, so the log, the page's visibility and the click flag are set
    // afresh for each.
    g_.services.calls->clear();
    page_->m_page->set_active(true);
    page_->bClickHaoPing = k.clicked;
    // Only the registration is removed. The page object stays, so the checks below can show that
    // it was left open.
    if (!k.page_there) g_.app.statics<game::DemoHaoPingControllerStatics>().Instance = nullptr;
    g_.services.ads.post_message(k.message);
    g_.app.step(1.0 / 60);
    EXPECT_EQ(g_.services.calls->texts_of("show_dialog"),
              k.thanked ? std::vector<std::string>{"show_dialog(好评成功，奖励已下发)"}
                        : std::vector<std::string>{});
    EXPECT_EQ(page_->m_page->active_self(), !k.thanked);
    // Thanking uses up the click; a message that is not accepted leaves the flag as the case set
    // it.
    EXPECT_EQ(page_->bClickHaoPing, k.clicked && !k.thanked);
    g_.app.statics<game::DemoHaoPingControllerStatics>().Instance = page_;
  }
}

TEST_F(SdkCallEntryTest, TheReviewPageIsOfferedUntilThePlayerHasUsedItOnce) {
  // Closed first, so that finding it open proves ShowHaoPingPage opened it.
  page_->m_page->set_active(false);
  page_->ShowHaoPingPage();
  EXPECT_TRUE(page_->m_page->active_self());
  page_->ClickHaoPing();
  EXPECT_EQ(g_.services.calls->texts(), std::vector<std::string>{"call_function(907)"});
  EXPECT_TRUE(page_->bClickHaoPing);
  // The stored mark, unlike the waiting flag above, is what outlasts the click: with it set, the
  // second ShowHaoPingPage leaves the page closed.
  EXPECT_EQ(g_.app.prefs().get_int(keys::HaveClickHaoPing), 1);
  page_->HideHaoPingPage();
  page_->ShowHaoPingPage();
  EXPECT_FALSE(page_->m_page->active_self());
}

TEST(SdkNativeRect, TheRectangleIsInWholePixelsMeasuredFromTheTop) {
  struct Case {
    Rect rect;
    Vec2 screen;
    PixelRect want;
  };
  // The input's y runs up from the bottom edge, so the top is screen height - y - height: 720 -
  // 500 - 120 = 100. In the last row 600 - 20.6 - 50.2 = 529.2 becomes 529, and the width 99.5
  // becomes 100.
  const Case cases[] = {
      {{100, 500, 300, 120}, {1280, 720}, {100, 100, 300, 120}},
      {{0, 0, 800, 600}, {800, 600}, {0, 0, 800, 600}},
      {{10.4f, 20.6f, 99.5f, 50.2f}, {800, 600}, {10, 529, 100, 50}},
  };
  for (const Case& k : cases) EXPECT_EQ(SdkCallEntry::native_pixel_rect(k.rect, k.screen), k.want);
}

TEST_F(SdkCallEntryTest, TheSdkDrawsTheNativeAdvertWhereTheShownHolderSits) {
  EXPECT_EQ(g_.services.ads.request_native_rect(), std::nullopt) << "no holder shown yet";
  GameObject& canvas = g_.app.create_object("Native Canvas");
  canvas.add_component<Canvas>().reference_resolution = {0, 0};
  GameObject& holder = g_.app.create_object("NativeHolder", &canvas);
  auto& layout = holder.add_component<RectLayout>();
  layout.anchor_min = layout.anchor_max = {0, 1};  // top-left corner of the screen
  layout.pivot = {0, 1};
  // Layout y points up, so -30 from the top-left anchor is 30 pixels below the top edge, which
  // gives the expected {40, 30, 320, 180}.
  layout.anchored_position = {40, -30};
  layout.size_delta = {320, 180};
  holder.set_active(false);
  GameObject& trigger = g_.app.create_object("Show Native");
  // Kept inactive until the holder and the screen size are set, since activation is what makes the
  // SDK call.
  trigger.set_active(false);
  trigger.add_component<game::ShowNative>().nativeObj = &holder;
  g_.app.input().set_screen_size({1280, 720});
  trigger.set_active(true);
  EXPECT_EQ(g_.services.calls->texts(), std::vector<std::string>{"call_function(904)"});
  EXPECT_FALSE(holder.active_self()) << "shown after the next physics step";
  g_.app.step(0.02);
  EXPECT_TRUE(holder.active_self());
  EXPECT_EQ(g_.services.ads.request_native_rect(), (PixelRect{40, 30, 320, 180}));
  // The rectangle follows the holder's current state: once the holder is hidden, the service gets
  // none.
  holder.set_active(false);
  EXPECT_EQ(g_.services.ads.request_native_rect(), std::nullopt);
}

}  // namespace sdk_call_entry_test
