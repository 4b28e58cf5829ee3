// The services as the game meets them through app.system<Services>(): adverts end by the player's
// choice, the game's callbacks arrive at the start of the next frame, rewards only for adverts
// watched to the end and never twice, and headless runs can let adverts finish by themselves.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/LocalVideoAdService.h"
#include "engine/services/ScriptedAdService.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/ScriptedPlatform.h"
#include "engine/services/ScriptedVideoAdService.h"
#include "engine/services/Services.h"

namespace eng {
namespace {

// One app per test with its log lines captured. The sink holds this, so a Game has to stay where
// it was built; moving it would leave the sink writing to the old object.
struct Game {
  Game() {
    AppOptions o;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
    app->log().set_sink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  Services& services() { return app->system<Services>(); }
  AdOverlay& overlay() { return services().overlay(); }
  // Steps the app once. Callbacks of adverts ended between frames wait for this call, so tests
  // check their counters both before and after it.
  void frame(double dt = 1.0 / 60) { app->step(dt); }

  std::unique_ptr<App> app;
  std::vector<std::string> log;
};

enum class Player { WatchesToTheEnd, ClosesEarly };

// The way the player ends the advert, and how many times the reward may run in total after that.
struct RewardCase {
  Player player;
  int rewards;
};

class RewardedVideo : public testing::TestWithParam<RewardCase> {};

// Runs once for each RewardCase. The count is read before the first frame, after it and again
// after two more, which tells a late reward from a lost or repeated one.
TEST_P(RewardedVideo, RewardRunsOnceOnlyWhenWatchedToTheEnd) {
  Game g;
  int rewards = 0;
  g.services().ads().show_rewarded_video(53, [&] { ++rewards; });
  const Advert* shown = g.overlay().current();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->kind, AdKind::RewardedVideo);
  EXPECT_EQ(shown->id, "53");

  // Both calls take the advert off the screen at once and return true because there was one to
  // end. Later calls find nothing current and return false.
  bool ended = GetParam().player == Player::WatchesToTheEnd ? g.overlay().complete() : g.overlay().close();
  EXPECT_TRUE(ended);
  EXPECT_EQ(rewards, 0) << "the callback waits for the game's next frame";
  EXPECT_EQ(g.overlay().current(), nullptr);

  g.frame();
  EXPECT_EQ(rewards, GetParam().rewards);
  // Ending it again, or more frames, pays nothing more.
  EXPECT_FALSE(g.overlay().complete());
  EXPECT_FALSE(g.overlay().close());
  g.frame();
  g.frame();
  EXPECT_EQ(rewards, GetParam().rewards);
}

INSTANTIATE_TEST_SUITE_P(Services, RewardedVideo,
                         testing::Values(RewardCase{Player::WatchesToTheEnd, 1},
                                         RewardCase{Player::ClosesEarly, 0}));

// Three adverts wait in line and end in different ways: 51 is closed and pays nothing, 54 and 55
// are watched and pay, so paid ends up as 54, 55 in that order.
TEST(Services, AdvertsQueueAndEachEndsOnItsOwn) {
  Game g;
  std::vector<std::string> paid;
  g.services().ads().show_rewarded_video(51, [&] { paid.push_back("51"); });
  g.services().ads().show_rewarded_video(54, [&] { paid.push_back("54"); });
  g.services().ads().show_rewarded_video(55, [&] { paid.push_back("55"); });
  EXPECT_EQ(g.overlay().queue().size(), 3u);
  EXPECT_EQ(g.overlay().current()->id, "51");
  g.overlay().close();
  // The next advert moves up inside close() itself; no frame has run since 51 was on screen.
  EXPECT_EQ(g.overlay().current()->id, "54");
  g.overlay().complete();
  g.frame();
  EXPECT_EQ(g.overlay().current()->id, "55");
  g.overlay().complete();
  g.frame();
  EXPECT_EQ(paid, (std::vector<std::string>{"54", "55"}));
}

// The delay is 1 s and the frames last 0.5 s and 0.75 s, 1.25 s together. The advert therefore
// appears during the second frame with 1.25 - 1 = 0.25 s already played.
TEST(Services, InterstitialAppearsAfterItsTimeValueAndItsCallbackRunsHoweverItEnds) {
  Game g;
  int after = 0;
  g.services().ads().show_interstitial(161, 1.0f, [&] { ++after; });
  EXPECT_EQ(g.overlay().current(), nullptr) << "it waits its time value first";
  g.frame(0.5);
  EXPECT_EQ(g.overlay().current(), nullptr);
  g.frame(0.75);
  ASSERT_NE(g.overlay().current(), nullptr);
  EXPECT_EQ(g.overlay().current()->kind, AdKind::Interstitial);
  EXPECT_EQ(g.overlay().current()->id, "161");
  EXPECT_DOUBLE_EQ(g.overlay().current()->elapsed, 0.25) << "only the time after the delay is played";
  // Closing early still runs the callback here, unlike a rewarded video, where close() drops it.
  g.overlay().close();
  g.frame();
  EXPECT_EQ(after, 1);

  // An empty callback has to be skipped rather than called, since calling an empty std::function
  // throws. The counter stays at 1 because the earlier callback is already spent.
  g.services().ads().show_interstitial(120, 0.0f, {});  // no callback: nothing to run
  g.overlay().complete();
  g.frame();
  EXPECT_EQ(after, 1);
}

// Five frames of 0.5 s play 2.5 s of the 3 s advert and leave 0.5 s. That only works if adverts
// advance by the raw frame time, as the scaled clock stands at zero.
TEST(Services, HeadlessAdvertsCompleteAfterTheirLengthInRealTimeEvenWithTheClockStopped) {
  Game g;
  g.overlay().config().auto_complete = true;
  g.overlay().config().rewarded_seconds = 3;
  g.app->clock().time_scale = 0;  // the game pauses behind the advert
  int rewards = 0;
  g.services().ads().show_rewarded_video(55, [&] { ++rewards; });
  for (int i = 0; i < 5; ++i) g.frame(0.5);
  EXPECT_EQ(rewards, 0);
  ASSERT_NE(g.overlay().current(), nullptr);
  EXPECT_DOUBLE_EQ(g.overlay().current()->remaining(), 0.5);
  // The sixth frame reaches 3 s, ends the advert and runs its callback all in one step. An advert
  // ended between frames would still have to wait for the next one.
  g.frame(0.5);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(g.overlay().current(), nullptr);
  for (int i = 0; i < 10; ++i) g.frame(0.5);
  EXPECT_EQ(rewards, 1);
}

// Ten frames give 5 s to a 1 s advert. It stays on screen with its remaining time held at 0
// instead of going down to -4, and pays nothing because nobody ended it.
TEST(Services, WithoutAutoCompleteAnAdvertWaitsForThePlayer) {
  Game g;
  g.overlay().config().rewarded_seconds = 1;
  int rewards = 0;
  g.services().ads().show_rewarded_video(51, [&] { ++rewards; });
  for (int i = 0; i < 10; ++i) g.frame(0.5);
  ASSERT_NE(g.overlay().current(), nullptr);
  EXPECT_EQ(g.overlay().current()->remaining(), 0);
  EXPECT_EQ(rewards, 0);
}

// Both adverts end before the frame, so the throwing callback and the good one are pending
// together. The exception must not leave step(), and it must not take the second callback with it.
TEST(Services, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  Game g;
  int later = 0;
  g.services().ads().show_rewarded_video(51, [] { throw std::runtime_error("coins table missing"); });
  g.services().ads().show_rewarded_video(54, [&] { ++later; });
  g.overlay().complete();
  g.overlay().complete();
  EXPECT_NO_THROW(g.frame());
  ASSERT_EQ(g.log.size(), 1u);
  EXPECT_NE(g.log[0].find("coins table missing"), std::string::npos) << g.log[0];
  g.frame();
  // Read after a second frame, so the test does not fix whether the second callback runs in the
  // same frame as the exception or in the one after.
  EXPECT_EQ(later, 1);
  EXPECT_EQ(g.log.size(), 1u);
}

TEST(Services, SdkHooksReachTheGameAtTheNextFrame) {
  Game g;
  AdService& ads = g.services().ads();
  int initialised = 0;
  std::vector<std::string> messages;
  // The handlers go by position: one for the end of initialising, one for messages, and one that
  // supplies the notice's rectangle.
  ads.set_handlers({[&] { ++initialised; }, [&](const std::string& m) { messages.push_back(m); },
                    [] {
                      return std::optional<PixelRect>(PixelRect{10, 20, 300, 150});
                    }});
  // Two calls before a frame still give a single initialised callback, and none before that frame.
  ads.initialise();
  ads.initialise();
  EXPECT_EQ(initialised, 0);
  g.frame();
  EXPECT_EQ(initialised, 1);

  // The local review page stands in for the store: leaving it confirms the review.
  ads.call_function("907");
  ASSERT_EQ(g.overlay().page(), AdPage::Review);
  // A frame with the page still open sends nothing. The message needs close_page() first and then
  // one more frame.
  g.frame();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(g.overlay().close_page());
  g.frame();
  EXPECT_EQ(messages, (std::vector<std::string>{"151"}));

  // The notice shows at once, but its rectangle comes from the game's third handler and is checked
  // only after a frame. Hiding the notice clears the rectangle too.
  ads.call_function("904");
  EXPECT_TRUE(g.overlay().notice_visible());
  g.frame();
  EXPECT_EQ(g.overlay().notice_rect(), (PixelRect{10, 20, 300, 150}));
  ads.call_function("905");
  EXPECT_FALSE(g.overlay().notice_visible());
  EXPECT_FALSE(g.overlay().notice_rect().has_value());
}

// Goes through the local answers and the overlay's lists of banners and dialogs. The checks build
// on each other, so their order matters.
TEST(Services, LocalSdkAnswersAndOverlayState) {
  Game g;
  AdService& ads = g.services().ads();
  EXPECT_EQ(ads.query_feature_state("902"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(ads.call_function_with_result("400"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(ads.query_feature_state("123"), (std::vector<std::string>{"0"}));
  EXPECT_FALSE(ads.get_copyright_line(0).empty());

  ads.show_banner(BannerPosition::Bottom);
  g.services().video_ads().show_banner("Banner_Sniper", BannerPosition::TopCentre);
  ASSERT_EQ(g.overlay().banners().size(), 2u);
  // Closes only the banner shown through the ad service. The video service's banner stays until it
  // is hidden by its own placement name.
  ads.close_banner();
  ASSERT_EQ(g.overlay().banners().size(), 1u);
  EXPECT_EQ(g.overlay().banners()[0].placement, "Banner_Sniper");
  g.services().video_ads().hide_banner("Banner_Sniper");
  EXPECT_TRUE(g.overlay().banners().empty());

  ads.show_dialog("好评成功，奖励已下发");
  ASSERT_EQ(g.overlay().dialogs().size(), 1u);
  EXPECT_EQ(g.overlay().dialogs().front().text, "好评成功，奖励已下发");
  // One long frame is enough to expire the toast; it needs no call to dismiss it.
  g.frame(3.0);
  EXPECT_TRUE(g.overlay().dialogs().empty()) << "a toast goes by itself";

  ads.call_function("31337");
  // Exactly one line also shows that every earlier call in this test logged nothing.
  ASSERT_EQ(g.log.size(), 1u);
  EXPECT_NE(g.log[0].find("\"31337\""), std::string::npos);
}

// Each local service keeps its own list of calls as text. The lists hold the arguments as well, so
// a changed argument order or number format shows up here.
TEST(Services, TheLocalServicesRecordEveryCallInOrder) {
  Game g;
  AdService& ads = g.services().ads();
  VideoAdService& video = g.services().video_ads();
  ads.initialise();
  ads.configure_app("app", "key", 100, 100, 0, 0);
  ads.show_interstitial(161, 1.0f, {});
  ads.show_rewarded_video(55, [] {});
  ads.call_function("904");
  ads.call_function_with_result("400");
  ads.report_game_progress("GS_0", "", "", "", "");
  video.initialise("1234567");
  video.show_banner("Banner_Sniper", BannerPosition::TopCentre);
  video.show_default_ad();
  // A cast to a reference throws std::bad_cast if the app did not start with the local service,
  // which fails the test here instead of reading a wrong object.
  auto& local = dynamic_cast<LocalAdService&>(ads);
  EXPECT_EQ(local.calls().texts(),
            (std::vector<std::string>{"initialise()", "configure_app(app, key, 100, 100, 0, 0)",
                                      "show_interstitial(161, 1, none)", "show_rewarded_video(55)",
                                      "call_function(904)", "call_function_with_result(400)",
                                      "report_game_progress(GS_0, , , , )"}));
  EXPECT_EQ(
      dynamic_cast<LocalVideoAdService&>(video).calls().texts(),
      (std::vector<std::string>{"video.initialise(1234567)", "video.show_banner(Banner_Sniper, top centre)",
                                "video.show_default_ad()"}));
  // The interstitial counts as queued although no frame has run and its delay of 1 s has not
  // passed.
  EXPECT_EQ(g.overlay().queue().size(), 3u)
      << "the interstitial, the rewarded video and the service's advert";
}

// Readiness needs a game identifier that is not empty and no advert of this service on screen.
// Asking for an advert before that shows nothing and logs nothing.
TEST(Services, VideoServiceShowsOnlyWhenReady) {
  Game g;
  VideoAdService& video = g.services().video_ads();
  EXPECT_FALSE(video.is_ready());
  video.show_default_ad();
  EXPECT_EQ(g.overlay().current(), nullptr);
  video.initialise("");
  EXPECT_EQ(g.log.size(), 1u) << "an empty game identifier is named once";
  EXPECT_FALSE(video.is_ready());
  video.initialise("1234567");
  EXPECT_TRUE(video.is_ready());
  video.show_default_ad();
  ASSERT_NE(g.overlay().current(), nullptr);
  EXPECT_EQ(g.overlay().current()->kind, AdKind::ServiceVideo);
  EXPECT_FALSE(video.is_ready()) << "one of its adverts is already on screen";
  g.overlay().close();
  EXPECT_TRUE(video.is_ready());
}

// The rewards are 1, 100 and 10, so the sum tells which callbacks ran: 1 + 10 = 11 means the first
// and third paid and the closed one did not.
TEST(Services, ScriptedSetRecordsInOrderAndEndsAdvertsAsTold) {
  Game g;
  int initialised = 0;
  // Set on the local service before the swap, so the later check proves that use_scripted()
  // carries the handlers over.
  g.services().ads().set_handlers({[&] { ++initialised; }, {}, {}});
  ScriptedServices s = g.services().use_scripted();
  EXPECT_EQ(&g.services().ads(), static_cast<AdService*>(&s.ads));

  int rewards = 0;
  s.ads.initialise();
  s.ads.show_rewarded_video(51, [&] { ++rewards; });
  // Applies to the next advert alone; the one after it goes back to the default outcome.
  s.ads.set_next_outcome(AdOutcome::Close);
  s.ads.show_rewarded_video(53, [&] { rewards += 100; });
  s.ads.show_rewarded_video(55, [&] { rewards += 10; });
  s.analytics.send("Level_1_start_v42", {{"start", 1}});
  s.platform.open_url("https://example.org/privacy");
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(initialised, 0);
  g.frame();
  EXPECT_EQ(initialised, 1) << "the game's handlers moved to the scripted SDK";
  EXPECT_EQ(rewards, 11) << "the closed one pays nothing; the next is watched again by default";
  // The adverts, analytics and platform share one record, which is what makes the order between
  // different services checkable.
  EXPECT_EQ(s.calls->texts(),
            (std::vector<std::string>{"initialise()", "show_rewarded_video(51)", "show_rewarded_video(53)",
                                      "show_rewarded_video(55)", "send(Level_1_start_v42, start=1)",
                                      "open_url(https://example.org/privacy)"}));
}

// Held adverts end oldest first: close_held() ends 51 unpaid and complete_held() ends 54, so the
// sum is 10 and not 1. With none left the call returns false.
TEST(Services, HeldScriptedAdvertEndsWhenTheTestSays) {
  Game g;
  ScriptedServices s = g.services().use_scripted();
  s.ads.set_default_outcome(AdOutcome::Hold);
  int rewards = 0;
  s.ads.show_rewarded_video(51, [&] { ++rewards; });
  s.ads.show_rewarded_video(54, [&] { rewards += 10; });
  g.frame();
  EXPECT_EQ(s.ads.held(), 2u);
  EXPECT_TRUE(s.ads.close_held());
  EXPECT_TRUE(s.ads.complete_held());
  EXPECT_FALSE(s.ads.complete_held());
  EXPECT_EQ(rewards, 0);
  g.frame();
  EXPECT_EQ(rewards, 10);
}

// Window size and fullscreen state carry over from the platform being replaced. The two recorded
// calls are the test's own reads just above the check.
TEST(Services, TheScriptedDeviceKeepsTheWindowItTakesOver) {
  Game g;
  g.services().platform().set_window_size(800, 600);
  g.services().platform().set_fullscreen(true);
  ScriptedServices s = g.services().use_scripted();
  EXPECT_EQ(s.platform.window_size(), (WindowSize{800, 600}));
  EXPECT_TRUE(s.platform.is_fullscreen());
  EXPECT_EQ(s.calls->texts(), (std::vector<std::string>{"window_size()", "is_fullscreen()"}))
      << "taking over records no call of its own";
}

// A null replacement selects the local version, so ads() and platform() still have something to
// return. The advert reaching the overlay and quit() reaching the app show both are in place.
TEST(Services, EmptyReplacementPutsTheLocalVersionBack) {
  Game g;
  g.services().use_scripted();
  g.services().set_ads(nullptr);
  g.services().set_platform(nullptr);
  g.services().ads().show_rewarded_video(51, {});
  EXPECT_NE(g.overlay().current(), nullptr);
  g.services().platform().quit();
  EXPECT_TRUE(g.app->quit_requested());
}

}  // namespace
}  // namespace eng
