// The engine's notice to the player (the saved progress cannot be written, say) as one line in a
// dark strip near the top of the screen, over the HUD and under the advert screen.
#pragma once

#include "app/window/Batch2D.h"
#include "app/window/UiRenderer.h"

namespace eng {
class PlayerNotice;
}

namespace app {

class NoticeBanner {
 public:
  explicit NoticeBanner(UiRenderer& ui) : ui_(ui) {}

  void build(const eng::PlayerNotice& notice, eng::Vec2 screen, Batch2D& batch);

 private:
  UiRenderer& ui_;
};

}  // namespace app
