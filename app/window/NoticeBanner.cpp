#include "app/window/NoticeBanner.h"

#include <algorithm>

#include "engine/core/PlayerNotice.h"

namespace app {

void NoticeBanner::build(const eng::PlayerNotice& notice, eng::Vec2 screen, Batch2D& b) {
  if (notice.text().empty()) return;
  const float s = std::max(0.25f, std::min(screen.x / 1280.0f, screen.y / 720.0f));
  const float h = 48 * s;
  const float w = std::min(screen.x, 760 * s);
  // y grows upwards: the strip sits just under the top edge.
  const eng::Rect r{(screen.x - w) * 0.5f, screen.y - h - 16 * s, w, h};
  // Fades out over its last half second.
  const float alpha = static_cast<float>(std::min(1.0, notice.remaining() / 0.5));
  b.rect(r, eng::Color(0, 0, 0, 0.72f * alpha));
  ui_.text(b, {{notice.text(), eng::Color(1, 0.92f, 0.6f, alpha), 22}}, s, r, eng::TextAlign::MiddleCenter,
           false);
}

}  // namespace app
