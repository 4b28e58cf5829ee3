// The advert screen's buttons: closing early ends the advert without its reward; the button that
// finishes it only appears, and only works, once the advert has run to the end.
#include <gtest/gtest.h>

#include "app/window/AdvertScreen.h"
#include "engine/services/AdOverlay.h"

namespace {

using app::AdvertScreen;

eng::Vec2 middle(eng::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

TEST(AdvertScreen, CloseEarlyOrFinishAtTheEnd) {
  const eng::Vec2 screen{1280, 720};
  for (bool watch : {false, true}) {
    eng::AdOverlay overlay;
    int completed = 0, closed = 0;
    overlay.show_advert(
        eng::AdKind::RewardedVideo, "120", 0, [&] { ++completed; }, [&] { ++closed; });
    overlay.advance(0);
    ASSERT_TRUE(AdvertScreen::showing(overlay));
    // Finishing before the end does nothing; a click elsewhere does nothing.
    EXPECT_FALSE(AdvertScreen::click(overlay, screen, middle(AdvertScreen::finish_button(screen))));
    EXPECT_FALSE(AdvertScreen::click(overlay, screen, {5, 5}));
    if (watch) {
      overlay.advance(overlay.config().rewarded_seconds + 1);
      EXPECT_TRUE(AdvertScreen::click(overlay, screen, middle(AdvertScreen::finish_button(screen))));
    } else {
      EXPECT_TRUE(AdvertScreen::click(overlay, screen, middle(AdvertScreen::close_button(screen))));
    }
    overlay.advance(0);
    EXPECT_FALSE(AdvertScreen::showing(overlay));
    EXPECT_EQ(completed, watch ? 1 : 0);
    EXPECT_EQ(closed, watch ? 0 : 1);
  }
}

TEST(AdvertScreen, APageClosesWithItsButtonAndButtonsStayOnScreenAtAnySize) {
  eng::AdOverlay overlay;
  int closed = 0;
  overlay.open_page(eng::AdPage::Privacy, [&] { ++closed; });
  ASSERT_TRUE(AdvertScreen::showing(overlay));
  const eng::Vec2 phone{720, 1600};
  EXPECT_TRUE(AdvertScreen::click(overlay, phone, middle(AdvertScreen::close_button(phone))));
  overlay.advance(0);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(AdvertScreen::showing(overlay));
  for (eng::Vec2 s : {eng::Vec2{1280, 720}, eng::Vec2{720, 1600}, eng::Vec2{3840, 2160}})
    for (eng::Rect r : {AdvertScreen::close_button(s), AdvertScreen::finish_button(s)}) {
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, s.x);
      EXPECT_LE(r.y + r.h, s.y);
    }
}

}  // namespace
