/*
 * Derives the look of a bullet's flight from the live scene: each query searches for an active
 * bullet again, and only the bars' progress is kept between calls.
 */
#include "app/window/BulletCameraLook.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/mission/cameras/bullet_follow_action.h"
#include "game/rules/GameStat.h"

namespace app {

bool BulletCameraLook::flying(eng::App& app) {
  for (game::bullet_follow_action* b : app.find_objects_of_type<game::bullet_follow_action>())
    if (b->is_active_and_enabled()) return true;
  return false;
}

BulletCameraLook::HudMask BulletCameraLook::hud_mask(eng::App& app) {
  HudMask mask;
  if (!flying(app)) return mask;
  for (game::GameStat* stat : app.find_objects_of_type<game::GameStat>()) {
    if (!stat->CanvasOfPanel) continue;
    const eng::Canvas* panels = stat->CanvasOfPanel->get_component<eng::Canvas>();
    if (!panels) continue;
    // The first stat whose panel has a canvas decides; without one the mask stays inactive and
    // hides nothing.
    mask.active = true;
    mask.below_order = panels->sorting_order;
    mask.home = stat->home_btn.get();
    return mask;
  }
  return mask;
}

bool BulletCameraLook::HudMask::hides(const eng::GameObject& widget, int canvas_order) const {
  if (!active) return false;
  // Strictly below, so the panels' own canvas stays visible except for the home button and its
  // children.
  if (canvas_order < below_order) return true;
  return home && (&widget == home || widget.is_child_of(*home));
}

void BulletCameraLook::letterbox(eng::App& app, eng::Vec2 screen, Batch2D& b) {
  // Eased by real time: the flight's slow motion must not slow its own cue.
  float dt = app.clock().unscaled_delta;
  // Fully in after 0.4 seconds, gone at once when the flight ends. Each call adds the frame's
  // delta, so call it once per frame.
  shown_ = flying(app) ? std::min(1.0f, shown_ + dt * 2.5f) : 0.0f;
  if (shown_ <= 0) return;
  float bar = screen.y * kBarShare * shown_;
  eng::Color black(0, 0, 0, 1);
  b.rect({0, 0, screen.x, bar}, black);
  b.rect({0, screen.y - bar, screen.x, bar}, black);
}

}  // namespace app
