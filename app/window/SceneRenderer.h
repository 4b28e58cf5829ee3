// Draws the 3D view: every switched-on camera in depth order into its viewport rectangle (the part
// outside the window is cut off), cleared to a sky with its sun and the ground below the horizon,
// its solid colour or only its depth; every shown visual as a flat-coloured primitive lit by the
// scene's sun and ambient light; people posed from their animators; effects as particles.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <string>
#include <vector>

#include "app/window/BodyPoser.h"
#include "app/window/GlProgram.h"
#include "app/window/PrimitiveMesh.h"
#include "engine/core/Math.h"
#include "engine/render/RenderWorld.h"

namespace eng {
class App;
class Camera;
}  // namespace eng

namespace app {

// Where a camera's viewport lands on a window of `screen` pixels: the whole rectangle the
// picture is projected into and the part of it inside the window (empty: nothing to draw).
struct ViewportPlacement {
  eng::Rect full;
  int clip_x = 0, clip_y = 0, clip_w = 0, clip_h = 0;
  bool visible() const { return clip_w > 0 && clip_h > 0; }
};
ViewportPlacement place_viewport(eng::Rect viewport, int screen_w, int screen_h);
// Whether camera `i` (in drawing order) is wholly painted over by a later one that clears its
// picture, so that drawing it would be wasted.
bool hidden_by_later(const std::vector<eng::Camera*>& cameras, const std::vector<ViewportPlacement>& places,
                     size_t i);

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // False with the reason when the shaders do not build.
  bool init(std::string& why);
  void draw(eng::App& app, int screen_w, int screen_h);
  // Draws nothing visible in each of the ways a frame draws (opaque, sky, see-through), so that the
  // driver makes the code it needs for them now rather than during the first frame.
  void warm_up(int screen_w, int screen_h);
  // What the overlay leaves of the next frames: the rectangle (in the pixels drawn into) where the
  // view can show, empty for nowhere, and the veil laid over the view (colour times alpha, alpha).
  void set_overlay_cover(eng::Rect open, eng::Color veil) {
    open_ = open;
    veil_ = veil;
  }
  // Primitives drawn in the last frame over all cameras (a capsule counts three).
  size_t instances_drawn() const { return drawn_; }
  int cameras_drawn() const { return cameras_drawn_; }

 private:
  struct Instance {
    float m[16];
    float color[4];
  };
  struct Item {
    Instance instance;
    eng::Vec3 centre;
    float radius;
    int layer;
  };
  static constexpr size_t kShapes = static_cast<size_t>(Primitive::Count);
  using Batch = std::array<std::vector<Item>, kShapes>;

  void gather(eng::App& app);
  void add(Batch& batch, Primitive p, const eng::Mat4& m, eng::Color c, int layer);
  void draw_camera(const eng::Camera& cam, const ViewportPlacement& place);
  // The pipeline states of a camera's three passes; the sky's leaves the sky's program in use.
  void begin_opaque();
  void begin_sky();
  void begin_translucent();
  // Draws the instances whose bounds touch the view.
  void draw_batch(const Batch& batch, const eng::Mat4& view_proj, const eng::Camera& cam);

  GlProgram lit_, sky_;
  std::array<GLuint, kShapes> vao_{}, mesh_vbo_{}, index_vbo_{}, inst_vbo_{};
  std::array<GLsizei, kShapes> index_count_{};
  std::vector<Instance> visible_;
  GLuint sky_vao_ = 0, sky_vbo_ = 0;
  Batch opaque_, translucent_;
  BodyPoser poser_;
  size_t drawn_ = 0;
  int cameras_drawn_ = 0;

  // Lighting of this frame.
  eng::Vec3 sun_dir_{0.3f, -1, 0.45f};
  eng::Vec3 sun_color_{1, 1, 1};
  std::array<float, 16> points_{};  // up to four point lights: position + range, colour x intensity
  std::array<float, 16> point_colors_{};
  int point_count_ = 0;
  bool fog_ = true;        // the scene's distance fog
  eng::SkyLook sky_look_;  // the scene's time of day and weather
  eng::Rect open_{0, 0, 1e9f, 1e9f};
  eng::Color veil_ = eng::Color::clear();
};

}  // namespace app
