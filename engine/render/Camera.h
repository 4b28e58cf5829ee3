// A view of the scene: what the front end draws into a rectangle of the screen, and what the game
// casts its rays through (a shot is a ray from the centre of the main camera).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class App;

enum class ClearFlags { Skybox, SolidColor, DepthOnly };

class Camera : public Component {
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 1000;
  // Cameras are drawn from the lowest depth up; the main camera is the tagged one with the greatest.
  float depth = 0;
  Color background{0.19f, 0.30f, 0.47f, 1};
  // Part of the screen drawn into, in screen fractions from the bottom-left corner (x, y, w, h).
  Rect viewport{0, 0, 1, 1};
  ClearFlags clear_flags = ClearFlags::Skybox;
  // Bit n set: visuals and effects on layer n are drawn (the rifle in the hands has a camera of its own).
  int culling_mask = -1;

  bool draws_layer(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(culling_mask) >> layer & 1u) != 0;
  }

  // The enabled camera on an active object tagged "MainCamera" with the greatest depth (the first
  // such one on a tie), or null.
  static Camera* main(App& app);
  // Every enabled camera on an active object, in drawing order (depth, then when it was switched on).
  static std::vector<Camera*> all(App& app);

  // The viewport in pixels of the App's screen.
  Rect pixel_rect() const;
  float aspect() const;
  // A ray from the near plane through a screen point (pixels, origin bottom-left).
  Ray screen_point_to_ray(Vec2 pixel) const;
  // Screen pixels (origin bottom-left) of a world point; z is its distance in front of the camera
  // (negative behind it, where x and y come out mirrored).
  Vec3 world_to_screen_point(Vec3 world) const;
  // The world point at screen pixels (x, y) and distance z in front of the camera.
  Vec3 screen_to_world_point(Vec3 screen) const;
  Mat4 view_matrix() const;
  Mat4 projection_matrix(float aspect) const;
  Mat4 projection_matrix() const { return projection_matrix(aspect()); }

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<Camera>& c);

 private:
  std::vector<float> viewport_list() const { return {viewport.x, viewport.y, viewport.w, viewport.h}; }
  void set_viewport_list(const std::vector<float>& v);
  std::string clear_flags_name() const;
  void set_clear_flags_name(const std::string& name);
};

}  // namespace eng
