// What the 2D overlay leaves to be seen of the 3D view under it, so that the view spends no
// pixels on what is covered: full-screen flat layers (a briefing's dimming, a flash) are folded
// into the colours of what lies under them and into one veil the view is drawn through, instead
// of being blended over every pixel; a near-opaque veil hides the view, and a scope shows it only
// in its lens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/window/Batch2D.h"
#include "engine/core/Math.h"

namespace eng {
class App;
}

namespace app {

// A flat layer at least this opaque (alpha out of 255) is drawn without blending: what little of
// the picture would show through it is not worth a blend of every pixel.
constexpr uint8_t kNearOpaqueAlpha = 245;

struct ViewCover {
  // The folded layers laid over the view: colour already multiplied by its alpha, and the alpha
  // (0: no veil). A pixel c of the view shows as c * (1 - veil.a) + veil.rgb.
  eng::Color veil = eng::Color::clear();
  int folded = 0;  // layers taken out of the batch
  eng::Rect open;  // where the view can show, in screen pixels (origin bottom left)
  bool hidden() const { return open.w <= 0 || open.h <= 0; }
};

// Whether vertices [first, first + 6) are one flat rectangle over the whole screen.
bool covers_screen(const Batch2D& batch, size_t first, eng::Vec2 screen);

// Takes the full-screen flat layers out of `batch` (their triangles left with no area) and lays
// each over what was drawn before it: the colours of the earlier vertices and the veil of the view.
// Blending is linear, so the picture stays as it was. `lens`, when a scope shows, is the square
// around its lens.
ViewCover fold_view_cover(Batch2D& batch, eng::Vec2 screen, std::optional<eng::Rect> lens);

// The square around the lens of a scope picture the game shows at full strength, if any: its dark
// surround is near-opaque, so nothing of the view shows outside that square.
std::optional<eng::Rect> scope_lens(eng::App& app, eng::Vec2 screen);

}  // namespace app
