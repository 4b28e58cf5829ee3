/*
 * Converts between screen pixels and world space, and enters cameras in the render world while
 * they are enabled. The conversions share one scheme: pixels become -1..1 coordinates within the
 * viewport rectangle, which are then scaled by the tangent of half the vertical field of view.
 * Their formulas must change together, or picking and projection stop agreeing.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {

Camera* Camera::main(App& app) {
  // The strict comparison below lets a later camera win only with a greater depth.
  Camera* best = nullptr;
  for (GameObject* obj : app.find_all_with_tag("MainCamera"))
    for (Camera* cam : obj->get_components<Camera>())
      if (cam->is_active_and_enabled() && (!best || cam->depth > best->depth)) best = cam;
  return best;
}

std::vector<Camera*> Camera::all(App& app) {
  RenderWorld* world = app.find_system<RenderWorld>();
  return world ? world->cameras() : std::vector<Camera*>{};
}

Rect Camera::pixel_rect() const {
  Vec2 screen = app().input().screen_size();
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.w * screen.x, viewport.h * screen.y};
}

float Camera::aspect() const {
  Rect r = pixel_rect();
  // An empty viewport gives 1, which keeps the divisions by aspect in the projection finite.
  return r.h > 0 && r.w > 0 ? r.w / r.h : 1.0f;
}

Ray Camera::screen_point_to_ray(Vec2 pixel) const {
  Rect r = pixel_rect();
  // Maps the rectangle to -1..1: in one 800 pixels wide starting at 0, pixel 600 gives 0.5. With
  // no width the centre is used.
  float nx = r.w > 0 ? (pixel.x - r.x) / r.w * 2 - 1 : 0;
  float ny = r.h > 0 ? (pixel.y - r.y) / r.h * 2 - 1 : 0;
  // Half the height of the view at distance 1; about 0.577 for 60 degrees.
  float t = std::tan(field_of_view * kDeg2Rad * 0.5f);
  Vec3 local{nx * t * aspect(), ny * t, 1};
  const GameObject& obj = game_object();
  Quat rot = obj.rotation();
  // local.z is 1, so scaling by near_clip puts the origin on the near plane itself, at the same
  // forward depth for every pixel. Only the direction is normalized; normalizing local first would
  // bend that plane into a sphere.
  return Ray{obj.position() + rot * (local * near_clip), (rot * local).normalized()};
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
  const GameObject& obj = game_object();
  Vec3 local = obj.rotation().inverse() * (world - obj.position());
  // Keeps the divisor away from zero for points level with the camera while preserving its sign.
  // The true depth is still what gets returned.
  float z = std::fabs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z) : local.z;
  float t = std::tan(field_of_view * kDeg2Rad * 0.5f);
  float nx = local.x / (z * t * aspect());
  // Divides by the half height of the view at that depth. With a 90 degree field of view, y = 2 at
  // depth 4 gives 0.5, which is pixel 450 of a full 600 pixel viewport.
  float ny = local.y / (z * t);
  Rect r = pixel_rect();
  return {r.x + (nx + 1) * 0.5f * r.w, r.y + (ny + 1) * 0.5f * r.h, local.z};
}

Vec3 Camera::screen_to_world_point(Vec3 screen) const {
  Rect r = pixel_rect();
  float nx = r.w > 0 ? (screen.x - r.x) / r.w * 2 - 1 : 0;
  float ny = r.h > 0 ? (screen.y - r.y) / r.h * 2 - 1 : 0;
  float t = std::tan(field_of_view * kDeg2Rad * 0.5f);
  // The offsets grow with screen.z because it is a depth along the camera's forward, not a
  // distance along the ray.
  Vec3 local{nx * t * aspect() * screen.z, ny * t * screen.z, screen.z};
  const GameObject& obj = game_object();
  return obj.position() + obj.rotation() * local;
}

Mat4 Camera::view_matrix() const {
  const GameObject& obj = game_object();
  // Built with unit scale so that a scaled object does not stretch the view.
  return Mat4::trs(obj.position(), obj.rotation(), Vec3::one()).inverse_affine();
}

Mat4 Camera::projection_matrix(float aspect_ratio) const {
  return Mat4::perspective(field_of_view, aspect_ratio, near_clip, far_clip);
}

void Camera::set_viewport_list(const std::vector<float>& v) {
  if (v.size() != 4) throw std::invalid_argument("a viewport is [x, y, width, height] in screen fractions");
  if (v[2] < 0 || v[3] < 0) throw std::invalid_argument("a viewport's width and height cannot be negative");
  // Reached only after both checks, so a rejected list leaves the old viewport in place.
  viewport = {v[0], v[1], v[2], v[3]};
}

std::string Camera::clear_flags_name() const {
  switch (clear_flags) {
    case ClearFlags::Skybox:
      return "skybox";
    case ClearFlags::SolidColor:
      return "solid";
    case ClearFlags::DepthOnly:
      return "depth";
  }
  // Covers a value outside the enumerators.
  return "skybox";
}

void Camera::set_clear_flags_name(const std::string& name) {
  if (name == "skybox")
    clear_flags = ClearFlags::Skybox;
  else if (name == "solid")
    clear_flags = ClearFlags::SolidColor;
  else if (name == "depth")
    clear_flags = ClearFlags::DepthOnly;
  else
    throw std::invalid_argument("unknown clear flags \"" + name + "\", expected skybox, solid or depth");
}

void Camera::on_enable() { app().system<RenderWorld>().add(*this); }

void Camera::on_disable() {
  if (RenderWorld* w = app().find_system<RenderWorld>()) w->remove(*this);
}

void Camera::describe(ClassBuilder<Camera>& c) {
  c.field("field_of_view", &Camera::field_of_view)
      .field("near_clip", &Camera::near_clip)
      .field("far_clip", &Camera::far_clip)
      .field("depth", &Camera::depth)
      .field("background", &Camera::background)
      .field("culling_mask", &Camera::culling_mask)
      .property("viewport", &Camera::viewport_list, &Camera::set_viewport_list)
      .property("clear_flags", &Camera::clear_flags_name, &Camera::set_clear_flags_name);
}

}  // namespace eng
