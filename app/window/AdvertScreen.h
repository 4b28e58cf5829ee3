// The local advert service's screen as the player sees it: an advert playing over the game with
// its time left, a close button (closing early earns nothing) and, once it has run to the end, a
// button that finishes it (a rewarded video then pays); the SDK's pages with a close button; the
// age notice, banners and short toasts. While an advert or a page is up it takes the pointer.
#pragma once

#include "app/window/Batch2D.h"
#include "app/window/UiRenderer.h"

namespace eng {
class App;
class AdOverlay;
}  // namespace eng

namespace app {

class AdvertScreen {
 public:
  explicit AdvertScreen(UiRenderer& ui) : ui_(ui) {}

  // An advert or page is on screen.
  static bool showing(eng::AdOverlay& overlay);
  void build(eng::AdOverlay& overlay, eng::Vec2 screen, Batch2D& batch);
  // A click (or tap) at screen pixels; true when it hit one of the screen's buttons.
  static bool click(eng::AdOverlay& overlay, eng::Vec2 screen, eng::Vec2 at);

  // Where the buttons are on a screen of this size.
  static eng::Rect close_button(eng::Vec2 screen);
  static eng::Rect finish_button(eng::Vec2 screen);

 private:
  UiRenderer& ui_;
};

}  // namespace app
