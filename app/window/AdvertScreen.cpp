/*
 * Draws the advert service's state over the game and turns clicks into calls on that service,
 * keeping no advert state of its own. build and click take their buttons from the same two
 * functions, so what is drawn is what can be hit. Positions are pixels from the bottom left, and
 * fixed lengths are scaled from a 1280x720 layout. An advert goes before a page in both methods;
 * banners and the age notice lie beneath them, and a toast goes on top.
 */
#include "app/window/AdvertScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/window/SpriteArt.h"
#include "engine/services/AdOverlay.h"

namespace app {

using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {

// The tighter side decides: 1920x1080 gives 1.5 and 1280x360 gives 0.5. The floor of 0.25 keeps
// the close button at least 14 pixels wide.
float scale_of(Vec2 screen) { return std::max(0.25f, std::min(screen.x / 1280.0f, screen.y / 720.0f)); }

const char* title_of(eng::AdKind kind) {
  switch (kind) {
    case eng::AdKind::Interstitial:
      return "广告";
    case eng::AdKind::RewardedVideo:
      return "激励视频";
    case eng::AdKind::ServiceVideo:
      return "视频广告";
  }
  return "广告";
}

const char* page_title(eng::AdPage page) {
  switch (page) {
    case eng::AdPage::Privacy:
      return "隐私政策";
    case eng::AdPage::MoreGames:
      return "更多游戏";
    case eng::AdPage::Review:
      return "评价游戏";
  }
  return "";
}

}  // namespace

Rect AdvertScreen::close_button(Vec2 screen) {
  float s = scale_of(screen), side = 56 * s;
  // On 1280x720 the scale is 1 and the corner is at 1280 - 56 - 24 = 1200 and 720 - 56 - 24 = 640,
  // which leaves 24 pixels to the top and right edges.
  return {screen.x - side - 24 * s, screen.y - side - 24 * s, side, side};
}

Rect AdvertScreen::finish_button(Vec2 screen) {
  float s = scale_of(screen), w = 260 * s, h = 72 * s;
  return {(screen.x - w) * 0.5f, screen.y * 0.22f, w, h};
}

bool AdvertScreen::showing(eng::AdOverlay& overlay) { return overlay.current() || overlay.page(); }

bool AdvertScreen::click(eng::AdOverlay& overlay, Vec2 screen, Vec2 at) {
  if (const eng::Advert* ad = overlay.current()) {
    if (close_button(screen).contains(at)) return overlay.close();
    // The same test as in build, so the finish button can be hit only while it is drawn.
    if (ad->remaining() <= 0 && finish_button(screen).contains(at)) return overlay.complete();
    // A click that misses ends here and does not reach a page waiting behind the advert.
    return false;
  }
  if (overlay.page() && close_button(screen).contains(at)) return overlay.close_page();
  return false;
}

void AdvertScreen::build(eng::AdOverlay& overlay, Vec2 screen, Batch2D& b) {
  float s = scale_of(screen);
  Rect whole{0, 0, screen.x, screen.y};
  auto label = [&](const std::string& text, Rect box, int size, Color color, eng::TextAlign align) {
    ui_.text(b, {{text, color, size}}, s, box, align, false);
  };

  for (const eng::BannerSlot& banner : overlay.banners()) {
    float h = 56 * s, w = std::min(screen.x, 728 * s);
    float y = banner.position == eng::BannerPosition::Bottom ? 0 : screen.y - h;
    Rect r{(screen.x - w) * 0.5f, y, w, h};
    b.rect(r, Color(0.95f, 0.95f, 0.92f, 0.95f));
    label("广告横幅", r, 20, Color(0.2f, 0.2f, 0.2f, 1), eng::TextAlign::MiddleCenter);
  }
  if (overlay.notice_visible()) {
    Rect r{16 * s, screen.y - 64 * s, 150 * s, 48 * s};
    // A given rectangle is in unscaled pixels with y measured down from the top, so it is flipped:
    // on a screen 720 high, y 16 and height 48 put the bottom edge at 720 - 64 = 656.
    if (const auto& n = overlay.notice_rect())
      r = {static_cast<float>(n->x), screen.y - static_cast<float>(n->y + n->height),
           static_cast<float>(n->width), static_cast<float>(n->height)};
    b.rect(r, Color(0.1f, 0.45f, 0.2f, 0.9f));
    label("适龄提示 12+", r, 18, Color::white(), eng::TextAlign::MiddleCenter);
  }

  if (const eng::Advert* ad = overlay.current()) {
    b.rect(whole, Color(0.05f, 0.06f, 0.09f, 0.97f));
    Rect stage{screen.x * 0.15f, screen.y * 0.38f, screen.x * 0.7f, screen.y * 0.42f};
    b.rect(stage, Color(0.16f, 0.2f, 0.3f, 1));
    label(title_of(ad->kind), stage, 40, Color::white(), eng::TextAlign::MiddleCenter);
    // An advert without a duration counts as finished, which also avoids dividing by zero.
    double done = ad->duration > 0 ? ad->elapsed / ad->duration : 1;
    Rect bar{stage.x, stage.y - 18 * s, stage.w, 8 * s};
    b.rect(bar, Color(1, 1, 1, 0.2f));
    b.rect({bar.x, bar.y, bar.w * static_cast<float>(std::clamp(done, 0.0, 1.0)), bar.h},
           Color(0.95f, 0.72f, 0.2f, 1));
    Rect close = close_button(screen);
    b.circle({close.x + close.w * 0.5f, close.y + close.h * 0.5f}, close.w * 0.5f, Color(1, 1, 1, 0.18f));
    draw_sprite(b, SpriteKind::Cross, close, Color::white(), whole);
    if (ad->remaining() > 0) {
      // Rounded up, so 0.3 seconds left still reads 1 and the count does not show 0 before the
      // button appears.
      int left = static_cast<int>(std::ceil(ad->remaining()));
      label("剩余 " + std::to_string(left) + " 秒", {stage.x, bar.y - 44 * s, stage.w, 36 * s}, 22,
            Color(1, 1, 1, 0.85f), eng::TextAlign::MiddleCenter);
    } else {
      Rect f = finish_button(screen);
      b.rect(f, Color(0.95f, 0.72f, 0.2f, 1));
      label(ad->kind == eng::AdKind::Interstitial ? "完成" : "领取奖励", f, 28, Color(0.1f, 0.1f, 0.1f, 1),
            eng::TextAlign::MiddleCenter);
    }
  } else if (auto page = overlay.page()) {
    b.rect(whole, Color(0.96f, 0.96f, 0.96f, 0.98f));
    label(page_title(*page), {0, screen.y * 0.5f, screen.x, 60 * s}, 40, Color(0.15f, 0.15f, 0.15f, 1),
          eng::TextAlign::MiddleCenter);
    Rect close = close_button(screen);
    b.circle({close.x + close.w * 0.5f, close.y + close.h * 0.5f}, close.w * 0.5f, Color(0, 0, 0, 0.15f));
    draw_sprite(b, SpriteKind::Cross, close, Color(0.2f, 0.2f, 0.2f, 1), whole);
  }

  // One toast shows at a time, the first in the list.
  if (!overlay.dialogs().empty()) {
    const eng::ToastDialog& d = overlay.dialogs().front();
    Rect r{screen.x * 0.25f, screen.y * 0.12f, screen.x * 0.5f, 56 * s};
    b.rect(r, Color(0, 0, 0, 0.75f));
    label(d.text, r, 22, Color::white(), eng::TextAlign::MiddleCenter);
  }
}

}  // namespace app
