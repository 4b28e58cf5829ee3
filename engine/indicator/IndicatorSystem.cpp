/*
 * Keeps a list of enrolled markers and works out where each one is drawn. refresh() projects a
 * marker's target through projector_ if set, else through the main camera, and place() turns that
 * point into a screen or edge position. With tracking off nothing is projected and refresh()
 * clears the states.
 */
#include "engine/indicator/IndicatorSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace eng {

IndicatorSystem::IndicatorSystem(App& app) : app_(app) {}

void IndicatorSystem::start_tracking() {
  tracking_ = true;
  refresh();
}

void IndicatorSystem::stop_tracking() {
  tracking_ = false;
  refresh();
}

void IndicatorSystem::enrol(IndicatorMarker& marker) {
  Ref<IndicatorMarker> ref(&marker);
  if (std::find(markers_.begin(), markers_.end(), ref) == markers_.end()) markers_.push_back(ref);
}

void IndicatorSystem::leave(IndicatorMarker& marker) {
  Ref<IndicatorMarker> ref(&marker);
  // Also sweeps out references whose marker is already gone.
  std::erase_if(markers_, [&](const Ref<IndicatorMarker>& r) { return r == ref || !r; });
}

std::vector<IndicatorMarker*> IndicatorSystem::markers() const {
  std::vector<IndicatorMarker*> out;
  for (const auto& r : markers_)
    if (IndicatorMarker* m = r.get(); m && !m->removing()) out.push_back(m);
  return out;
}

IndicatorState IndicatorSystem::place(Vec3 p, Vec2 screen, float margin) {
  IndicatorState s;
  s.depth = p.z;
  s.screen_position = {p.x, p.y};
  s.on_screen = p.z > 0 && p.x >= 0 && p.x <= screen.x && p.y >= 0 && p.y <= screen.y;
  if (s.on_screen) return s;
  Vec2 centre = screen * 0.5f;
  Vec2 dir = Vec2{p.x, p.y} - centre;
  // Behind the camera the projection comes out mirrored through the centre.
  if (p.z <= 0) dir = dir * -1.0f;
  // A target straight behind has no sideways direction; pointing down avoids a zero vector, which
  // would leave both scales below at kInf.
  if (dir.length() < 1e-4f) dir = {0, -1};
  Vec2 half{std::max(0.0f, centre.x - margin), std::max(0.0f, centre.y - margin)};
  float tx = std::fabs(dir.x) > 1e-6f ? half.x / std::fabs(dir.x) : kInf;
  float ty = std::fabs(dir.y) > 1e-6f ? half.y / std::fabs(dir.y) : kInf;
  // The smaller scale meets the nearer border. Screen 800x600, margin 50, point (1200, 300) ahead:
  // dir (800, 0), tx 350/800 = 0.4375, edge (750, 300), angle 0.
  s.edge_position = centre + dir * std::min(tx, ty);
  s.edge_angle = std::atan2(dir.y, dir.x) * kRad2Deg;
  return s;
}

void IndicatorSystem::refresh() {
  Vec2 screen = app_.input().screen_size();
  Camera* cam = tracking_ && !projector_ ? Camera::main(app_) : nullptr;
  for (const Ref<IndicatorMarker>& r : markers_) {
    IndicatorMarker* m = r.get();
    if (!m) continue;
    std::optional<Vec3> p;
    if (tracking_ && projector_)
      p = projector_(m->target_position());
    else if (cam)
      p = cam->world_to_screen_point(m->target_position());
    // No projection means a default state, so shown is false.
    if (!p) {
      m->state_ = {};
      continue;
    }
    m->state_ = place(*p, screen, edge_margin);
    m->state_.shown = m->state_.on_screen ? m->show_on_screen : m->show_off_screen;
  }
}

// Only the flag changes; marker states keep their values until the next refresh().
void IndicatorSystem::before_scene_unload() { tracking_ = false; }

}  // namespace eng
