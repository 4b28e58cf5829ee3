/*
 * Draws the scene for the cameras in turn, using instanced copies of the unit meshes. init builds
 * the two shader programs, the mesh buffers and the sky grid, and must succeed before anything is
 * drawn. For a frame, draw calls gather once to sort lights, visuals and effect particles into
 * opaque and translucent batches, then draw_camera for the cameras that show. A camera's passes
 * run opaque, sky, translucent, and draw_batch culls the shared batches against that camera. The
 * veil, a colour already multiplied by its alpha, is folded into the shaders and clears instead of
 * being blended on top.
 */
#include "app/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/window/EffectParticles.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Effect.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Visual.h"
#include "engine/scene/GameObject.h"

namespace app {

using eng::Color;
using eng::Mat4;
using eng::Quat;
using eng::Vec3;

namespace {

// Lighting and fog are worked out per vertex: a software renderer pays for every pixel, and flat
// colours need nothing finer.
constexpr const char* kLitVs = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 i_m0;
layout(location = 3) in vec4 i_m1;
layout(location = 4) in vec4 i_m2;
layout(location = 5) in vec4 i_m3;
layout(location = 6) in vec4 i_color;
uniform mat4 u_view_proj;
uniform vec3 u_sun_dir;
uniform vec3 u_sun_color;
uniform vec3 u_ambient;
uniform vec3 u_eye;
uniform vec3 u_fog_color;
uniform vec2 u_fog;  // start, end
uniform int u_point_count;
uniform vec4 u_points[4];        // position, range
uniform vec4 u_point_colors[4];  // colour times intensity
uniform vec4 u_veil;             // the overlay's dimming: colour times alpha, alpha
out vec4 v_color;
void main() {
  mat4 m = mat4(i_m0, i_m1, i_m2, i_m3);
  vec4 w = m * vec4(a_pos, 1.0);
  gl_Position = u_view_proj * w;
  vec3 c = i_color.rgb;
  // Particles come with their alpha negated: they glow rather than take the light.
  if (i_color.a >= 0.0) {
    // Normals scaled back by the square of each axis's scale: exact for rotation and scale.
    vec3 s2 = vec3(dot(i_m0.xyz, i_m0.xyz), dot(i_m1.xyz, i_m1.xyz), dot(i_m2.xyz, i_m2.xyz));
    vec3 n = normalize(mat3(m) * (a_normal / max(s2, vec3(1e-12))));
    vec3 light = u_ambient + u_sun_color * max(dot(n, -u_sun_dir), 0.0);
    for (int i = 0; i < 4; ++i) {
      if (i >= u_point_count) break;
      vec3 d = u_points[i].xyz - w.xyz;
      float dist = length(d);
      float fall = clamp(1.0 - dist / u_points[i].w, 0.0, 1.0);
      light += u_point_colors[i].rgb * fall * fall * max(dot(n, d / max(dist, 1e-4)), 0.0);
    }
    c *= light;
  }
  float f = clamp((distance(w.xyz, u_eye) - u_fog.x) / max(u_fog.y - u_fog.x, 1e-3), 0.0, 1.0);
  v_color = vec4(mix(c, u_fog_color, f * f * 0.85), abs(i_color.a));
  // Blending is linear, so veiling what is blended veils the blend.
  v_color.rgb = v_color.rgb * (1.0 - u_veil.a) + u_veil.rgb;
}
)";

// The alpha written here matters only in the translucent pass, as blending is off in the others.
constexpr const char* kLitFs = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// A grid over the viewport behind everything: each corner works out its view ray (forward length
// 1 in the camera's space, so its height interpolates exactly across the screen), the colour of
// the sky and of the endless ground that ray would meet; each pixel only picks one by the ray.
constexpr const char* kSkyVs = R"(#version 300 es
layout(location = 0) in vec2 a_ndc;
uniform mat3 u_rotation;
uniform vec2 u_tan;  // half-extents of the view at distance 1
uniform vec3 u_eye;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform float u_ground_y;
uniform float u_far;
uniform vec4 u_veil;
out float v_down;
out vec3 v_sky;
out vec3 v_land;
out vec3 v_dir;
void main() {
  vec3 d = u_rotation * vec3(a_ndc * u_tan, 1.0);
  v_dir = d;
  float up = max(d.y, 0.0) * inversesqrt(dot(d, d));
  v_sky = mix(u_horizon, u_zenith, pow(up, 0.6));
  // Distance along the view's forward axis to the ground; the haze thickens toward the horizon.
  float z = d.y < -1e-6 && u_eye.y > u_ground_y ? (u_ground_y - u_eye.y) / d.y : u_far;
  float fog = clamp(z / u_far, 0.0, 1.0);
  v_land = mix(u_ground, u_horizon, fog * fog * 0.85);
  v_sky = v_sky * (1.0 - u_veil.a) + u_veil.rgb;
  v_land = v_land * (1.0 - u_veil.a) + u_veil.rgb;
  v_down = u_eye.y > u_ground_y ? -d.y : 1.0;
  gl_Position = vec4(a_ndc, 1.0, 1.0);
}
)";

// v_down is positive where the view ray drops toward the ground, and constant 1 when the eye is
// not above the ground, which then fills the background. The glow's factor 45.5 is about 1 / (1 -
// 0.978), so the glow runs from 0 at its rim to 1 at the sun's centre.
constexpr const char* kSkyFs = R"(#version 300 es
precision mediump float;
in float v_down;
in vec3 v_sky;
in vec3 v_land;
// The disc is a fraction of a degree wide: the angle needs full precision on every device.
in highp vec3 v_dir;
uniform highp vec3 u_sun;  // toward the sun
uniform vec3 u_sun_glow;   // the sun's colour
uniform highp vec4 u_veil;  // the full-screen layers folded over the view (as the vertex stage has it)
out vec4 o_color;
void main() {
  if (v_down > 0.0) {
    o_color = vec4(v_land, 1.0);
    return;
  }
  // The sun: a bright disc about two degrees across in a glow that fades out by twelve.
  highp float s = dot(v_dir, u_sun) * inversesqrt(dot(v_dir, v_dir));
  float glow = clamp((s - 0.978) * 45.5, 0.0, 1.0);
  vec3 sun = u_sun_glow * (1.0 - u_veil.a) + u_veil.rgb;
  vec3 c = mix(v_sky, sun, glow * glow * 0.55);
  o_color = vec4(s > 0.99985 ? sun : c, 1.0);
}
)";

// The sky's grid: its colours are worked out at the corners, so rows follow the haze and the
// gradient up from the horizon closely, while across the view they change little (a 24 by 24
// grid drew no different a sky at 1280x720 and 800x600, to two levels of 255).
constexpr int kSkyColumns = 8;
// init builds the grid and draw_camera draws it from these same two constants: 8 * 24 cells of 6
// vertices make 1152.
constexpr int kSkyRows = 24;

// Spheres smaller than this (the radius around their corners, metres) are drawn coarse: hands,
// shoes and the round ends of arms and legs.
constexpr float kCoarseBelow = 0.17f;

// The endless ground lies at height 0, behind everything the scene draws.
constexpr float kGroundY = 0;

// gather splits a capsule into parts itself and does not ask here for one; the cylinder at the end
// is a fallback that keeps the function total.
Primitive primitive_of(eng::Shape s) {
  switch (s) {
    case eng::Shape::Box:
      return Primitive::Box;
    case eng::Shape::Sphere:
      return Primitive::Sphere;
    case eng::Shape::Cylinder:
      return Primitive::Cylinder;
    case eng::Shape::Plane:
      return Primitive::Plane;
    case eng::Shape::Quad:
      return Primitive::Quad;
    case eng::Shape::Capsule:
      break;
  }
  return Primitive::Cylinder;
}

// Fits a unit primitive to a size and place in the object's own space; callers multiply it on the
// right of the object's matrix.
Mat4 scale_at(Vec3 centre, Vec3 size) { return Mat4::trs(centre, Quat::identity(), size); }

}  // namespace

// True when one later camera repaints the whole clip rectangle of camera i, so drawing i would be
// wasted. The two lists run in parallel, in drawing order. Equal rectangles count as covered, but
// two later cameras that each cover half do not, since they are tested one at a time.
bool hidden_by_later(const std::vector<eng::Camera*>& cams, const std::vector<ViewportPlacement>& places,
                     size_t i) {
  const ViewportPlacement& a = places[i];
  for (size_t j = i + 1; j < cams.size(); ++j) {
    const ViewportPlacement& b = places[j];
    // A DepthOnly camera keeps the colours beneath it and so hides nothing.
    if (cams[j]->clear_flags == eng::ClearFlags::DepthOnly || !b.visible()) continue;
    if (b.clip_x <= a.clip_x && b.clip_y <= a.clip_y && b.clip_x + b.clip_w >= a.clip_x + a.clip_w &&
        b.clip_y + b.clip_h >= a.clip_y + a.clip_h)
      return true;
  }
  return false;
}

// Gives the viewport in pixels twice: full keeps the parts off the screen, for the projection, and
// clip is the whole-pixel part on it. On a screen 800 wide, x = -0.25 and w = 1 give a full span
// of -200 to 600 and a clip of 0 to 600.
ViewportPlacement place_viewport(eng::Rect vp, int screen_w, int screen_h) {
  ViewportPlacement p;
  float sw = static_cast<float>(screen_w), sh = static_cast<float>(screen_h);
  p.full = {vp.x * sw, vp.y * sh, vp.w * sw, vp.h * sh};
  int x0 = std::max(0, static_cast<int>(std::lround(p.full.x)));
  int y0 = std::max(0, static_cast<int>(std::lround(p.full.y)));
  // Edges are rounded, not widths, so neighbours meet without a gap: two halves of 101 pixels
  // become 0 to 51 and 51 to 101.
  int x1 = std::min(screen_w, static_cast<int>(std::lround(p.full.x + p.full.w)));
  int y1 = std::min(screen_h, static_cast<int>(std::lround(p.full.y + p.full.h)));
  p.clip_x = x0;
  p.clip_y = y0;
  // A viewport wholly off the screen would give a negative width; it becomes 0 instead.
  p.clip_w = std::max(0, x1 - x0);
  p.clip_h = std::max(0, y1 - y0);
  return p;
}

// The GL context that made these objects must still be current here. Ids of zero are skipped.
SceneRenderer::~SceneRenderer() {
  for (size_t i = 0; i < kShapes; ++i) {
    if (vao_[i]) glDeleteVertexArrays(1, &vao_[i]);
    if (mesh_vbo_[i]) glDeleteBuffers(1, &mesh_vbo_[i]);
    if (inst_vbo_[i]) glDeleteBuffers(1, &inst_vbo_[i]);
    if (index_vbo_[i]) glDeleteBuffers(1, &index_vbo_[i]);
  }
  if (sky_vao_) glDeleteVertexArrays(1, &sky_vao_);
  if (sky_vbo_) glDeleteBuffers(1, &sky_vbo_);
}

// Needs a current GL context. When a program fails to build it returns before any buffer is made,
// with the reason in `why`.
bool SceneRenderer::init(std::string& why) {
  if (!lit_.build(kLitVs, kLitFs, why) || !sky_.build(kSkyVs, kSkyFs, why)) return false;
  glGenVertexArrays(static_cast<GLsizei>(kShapes), vao_.data());
  glGenBuffers(static_cast<GLsizei>(kShapes), mesh_vbo_.data());
  glGenBuffers(static_cast<GLsizei>(kShapes), inst_vbo_.data());
  glGenBuffers(static_cast<GLsizei>(kShapes), index_vbo_.data());
  for (size_t i = 0; i < kShapes; ++i) {
    // Slot i of each array belongs to the Primitive of value i; add and draw_batch index by the
    // same number, so the enum's order and kShapes must stay in step.
    Mesh mesh = make_primitive(static_cast<Primitive>(i));
    index_count_[i] = static_cast<GLsizei>(mesh.indices.size());
    glBindVertexArray(vao_[i]);
    glBindBuffer(GL_ARRAY_BUFFER, mesh_vbo_[i]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array object remembers the index buffer bound while it is bound, so this must
    // come after glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_vbo_[i]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The attribute keeps the buffer bound at this call, the mesh's vertices; that is why the
    // instance buffer is bound only after the position and normal are set up.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(sizeof(Vec3)));
    glBindBuffer(GL_ARRAY_BUFFER, inst_vbo_[i]);
    // Locations 2 to 5 take the matrix's columns and 6 the colour, at byte offsets 0, 16, 32, 48
    // and 64, so Instance must keep its matrix first and its colour right after.
    for (GLuint k = 0; k < 5; ++k) {
      glEnableVertexAttribArray(2 + k);
      glVertexAttribPointer(2 + k, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(k * 4 * sizeof(float)));
      // A divisor of 1 moves on once per instance instead of once per vertex.
      glVertexAttribDivisor(2 + k, 1);
    }
  }
  glBindVertexArray(0);
  std::vector<float> grid;
  for (int j = 0; j < kSkyRows; ++j)
    for (int i = 0; i < kSkyColumns; ++i) {
      float x0 = -1 + 2.0f * i / kSkyColumns, x1 = -1 + 2.0f * (i + 1) / kSkyColumns;
      float y0 = -1 + 2.0f * j / kSkyRows, y1 = -1 + 2.0f * (j + 1) / kSkyRows;
      // Two triangles per cell, in screen coordinates from -1 to 1.
      for (float v : {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1}) grid.push_back(v);
    }
  glGenVertexArrays(1, &sky_vao_);
  glGenBuffers(1, &sky_vbo_);
  glBindVertexArray(sky_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, sky_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(grid.size() * sizeof(float)), grid.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  return true;
}

// Queues one primitive under its world matrix. The alpha may be negative, which marks a particle
// for the shader.
void SceneRenderer::add(Batch& batch, Primitive p, const Mat4& m, Color c, int layer) {
  Item item;
  item.layer = layer;
  std::copy(std::begin(m.m), std::end(m.m), item.instance.m);
  item.instance.color[0] = c.r;
  item.instance.color[1] = c.g;
  item.instance.color[2] = c.b;
  item.instance.color[3] = c.a;
  // A sphere around the unit primitive's corners, for culling per camera.
  item.centre = {m.m[12], m.m[13], m.m[14]};
  // Sums the squared lengths of the three scaled axes; half the root is the distance from the
  // centre to a corner of the scaled unit cube. A box of 2 by 2 by 1 gives 0.5 * 3 = 1.5.
  float r2 = 0;
  for (int col = 0; col < 3; ++col)
    r2 += m.m[col * 4] * m.m[col * 4] + m.m[col * 4 + 1] * m.m[col * 4 + 1] +
          m.m[col * 4 + 2] * m.m[col * 4 + 2];
  item.radius = 0.5f * std::sqrt(r2);
  // For an even sphere the radius is about 0.87 of its diameter, so one 0.18 across (0.156) turns
  // coarse and one 0.2 across (0.173) does not.
  if (p == Primitive::Sphere && item.radius < kCoarseBelow) p = Primitive::CoarseSphere;
  batch[static_cast<size_t>(p)].push_back(item);
}

// Rebuilds the frame's batches and lights, which the cameras then share. Without a render world
// the batches stay empty.
void SceneRenderer::gather(eng::App& app) {
  for (auto& v : opaque_) v.clear();
  for (auto& v : translucent_) v.clear();
  eng::RenderWorld* world = app.find_system<eng::RenderWorld>();
  if (!world) return;
  float t = static_cast<float>(app.clock().time);
  int64_t frame = app.frame_count();

  // The sun is the first directional light; lamps are the nearest point lights.
  sun_dir_ = Vec3{0.3f, -1, 0.45f}.normalized();
  // This sun stands in when no active directional light is found below.
  sun_color_ = {0.85f, 0.83f, 0.78f};
  point_count_ = 0;
  bool have_sun = false;
  for (eng::Light* l : world->lights()) {
    if (!l->is_active_and_enabled()) continue;
    Vec3 col{l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity};
    // Further directional lights match neither branch and are ignored.
    if (l->kind == eng::LightType::Directional && !have_sun) {
      sun_dir_ = l->direction().normalized();
      sun_color_ = col * 0.85f;
      // Point lights are taken in the order the world lists them, up to the four that the shader's
      // arrays hold.
      have_sun = true;
    } else if (l->kind == eng::LightType::Point && point_count_ < 4) {
      Vec3 p = l->game_object().position();
      float* d = &points_[static_cast<size_t>(point_count_) * 4];
      // The shader divides by the range, so it is kept above zero.
      d[0] = p.x, d[1] = p.y, d[2] = p.z, d[3] = std::max(l->range, 0.01f);
      float* c = &point_colors_[static_cast<size_t>(point_count_) * 4];
      c[0] = col.x, c[1] = col.y, c[2] = col.z, c[3] = 1;
      ++point_count_;
    }
  }

  for (eng::Visual* v : world->visuals()) {
    // An alpha this low is under one step of 255 and would not show.
    if (!v->shown() || v->color.a <= 0.003f) continue;
    // Nearly solid colours go with the opaque batch, where they write depth and skip blending.
    Batch& batch = v->color.a < 0.995f ? translucent_ : opaque_;
    Mat4 obj = poser_.object_matrix(*v, t, frame);
    if (v->shape == eng::Shape::Capsule) {
      // Two half spheres on a cylinder, so a stretched capsule keeps round ends.
      float r = 0.5f * std::max(std::fabs(v->size.x), std::fabs(v->size.z));
      // A size of 0.4, 1.8, 0.4 gives r = 0.2 and a body of 1.4; the ends sit 0.7 above and below
      // the centre and reach 0.2 further, 1.8 in all. When the height is no more than the width,
      // the body is 0 and the two spheres coincide.
      float body = std::max(std::fabs(v->size.y) - 2 * r, 0.0f);
      Vec3 up{0, body * 0.5f, 0};
      Vec3 ends{v->size.x, 2 * r, v->size.z};
      if (body > 0)
        add(batch, Primitive::Cylinder, obj * scale_at(v->offset, {v->size.x, body, v->size.z}), v->color,
            v->layer);
      add(batch, Primitive::Sphere, obj * scale_at(v->offset + up, ends), v->color, v->layer);
      add(batch, Primitive::Sphere, obj * scale_at(v->offset - up, ends), v->color, v->layer);
    } else {
      add(batch, primitive_of(v->shape), obj * scale_at(v->offset, v->size), v->color, v->layer);
    }
  }
  // Comes after the loop, once the visuals shown in this frame have asked the poser for their
  // matrices.
  poser_.forget_unseen(frame);

  for (eng::Effect* e : world->effects()) {
    if (!e->is_active_and_enabled() || !e->is_playing()) continue;
    const eng::GameObject& o = e->game_object();
    // Blood from a wound on a body part sprays from where the part is drawn.
    Vec3 origin = poser_.attached_matrix(o, t, frame).transform_point({});
    EffectMoment m{e->kind, origin,   o.rotation(),        e->color,
                   e->size, e->age(), e->normalized_age(), e->slot() * 7919u + e->generation()};
    for (const Particle& p : effect_particles(m)) {
      // Tested before the sign is flipped below. There the alpha is raised to at least 0.004 and
      // negated, so the shader sees a value below zero, leaves out the lighting and blends with
      // its absolute value.
      if (p.color.a <= 0.003f) continue;
      add(translucent_, p.round ? Primitive::Sphere : Primitive::Box,
          Mat4::trs(p.position, o.rotation(), Vec3::one() * p.size),
          Color(p.color.r, p.color.g, p.color.b, -std::max(p.color.a, 0.004f)), e->layer);
    }
  }
}

// Draws one frame. The counters start again here, and draw_camera relies on what gather, fog_ and
// sky_look_ hold by then.
void SceneRenderer::draw(eng::App& app, int screen_w, int screen_h) {
  drawn_ = 0;
  cameras_drawn_ = 0;
  gather(app);
  const eng::RenderWorld* world = app.find_system<eng::RenderWorld>();
  fog_ = !world || world->fog;
  sky_look_ = world ? world->sky : eng::SkyLook{};
  // A scissor left on would limit the clear to its rectangle, and a closed depth mask would keep
  // the depth buffer from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, screen_w, screen_h);
  // The veil over black is just its own colour, as that is already multiplied by its alpha.
  glClearColor(veil_.r, veil_.g, veil_.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // With nothing left open by the overlay, the cleared screen is the whole picture.
  if (open_.w <= 0 || open_.h <= 0) return;
  std::vector<eng::Camera*> cams = eng::Camera::all(app);
  std::vector<ViewportPlacement> places;
  for (eng::Camera* cam : cams) {
    places.push_back(place_viewport(cam->viewport, screen_w, screen_h));
    // Only what the overlay leaves open is drawn.
    ViewportPlacement& p = places.back();
    // Rounds outward, so a pixel the opening only partly covers is still drawn: an opening from
    // 10.4 to 30.6 becomes 10 to 31.
    int x0 = std::max(p.clip_x, static_cast<int>(std::floor(open_.x)));
    int y0 = std::max(p.clip_y, static_cast<int>(std::floor(open_.y)));
    int x1 = std::min(p.clip_x + p.clip_w, static_cast<int>(std::ceil(open_.x + open_.w)));
    int y1 = std::min(p.clip_y + p.clip_h, static_cast<int>(std::ceil(open_.y + open_.h)));
    p.clip_x = x0, p.clip_y = y0, p.clip_w = std::max(0, x1 - x0), p.clip_h = std::max(0, y1 - y0);
  }
  // A second loop, because hidden_by_later looks ahead and needs the placements of the later
  // cameras too.
  for (size_t i = 0; i < cams.size(); ++i) {
    if (!places[i].visible() || hidden_by_later(cams, places, i)) continue;
    draw_camera(*cams[i], places[i]);
    ++cameras_drawn_;
  }
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, screen_w, screen_h);
}

void SceneRenderer::draw_camera(const eng::Camera& cam, const ViewportPlacement& place) {
  // The picture is projected into the whole viewport; the scissor keeps what falls in the window.
  glViewport(static_cast<GLint>(std::lround(place.full.x)), static_cast<GLint>(std::lround(place.full.y)),
             static_cast<GLsizei>(std::lround(place.full.w)),
             static_cast<GLsizei>(std::lround(place.full.h)));
  // The scissor also confines the clears below to this camera's part of the screen, so they leave
  // the other cameras' pictures alone.
  glEnable(GL_SCISSOR_TEST);
  glScissor(place.clip_x, place.clip_y, place.clip_w, place.clip_h);
  glDepthMask(GL_TRUE);
  float aspect = place.full.h > 0 ? place.full.w / place.full.h : 1;
  // A 24-bit depth buffer over a long view cannot part a kerb from the road a few centimetres
  // below it when the near plane hugs the eye; nothing the view shows sits that close, so a long
  // view draws from a little further out (the rifle has a short camera of its own).
  float near_clip = std::max(cam.near_clip, std::min(0.25f, cam.far_clip / 2000.0f));
  // Uses the adjusted near plane: a camera with near 0.05 and far 300 draws from 0.15, while one
  // with far 10 keeps its 0.05.
  Mat4 view_proj = Mat4::perspective(cam.field_of_view, aspect, near_clip, cam.far_clip) * cam.view_matrix();
  Vec3 eye = cam.game_object().position();
  const eng::SkyLook& look = sky_look_;
  // By default things fade into the sky's horizon colour, so distant shapes melt into the sky
  // behind them.
  Vec3 fog{look.horizon.r, look.horizon.g, look.horizon.b};
  if (cam.clear_flags == eng::ClearFlags::SolidColor) {
    // A clear does not run the shaders, so the veil is worked into the background colour by hand.
    glClearColor(cam.background.r * (1 - veil_.a) + veil_.r, cam.background.g * (1 - veil_.a) + veil_.g,
                 cam.background.b * (1 - veil_.a) + veil_.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The fog takes the plain background, without the veil, because the vertex shader applies the
    // veil after the fog.
    fog = {cam.background.r, cam.background.g, cam.background.b};
  } else if (cam.clear_flags == eng::ClearFlags::DepthOnly) {
    // Keeps the colours, so this camera draws over the picture of the earlier ones.
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    // Colour needs no clear here: the sky pass paints what the opaque pass leaves empty.
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  // Puts the lit program in use; the glUniform calls below act on the current program, so they
  // must follow it.
  begin_opaque();

  glUniformMatrix4fv(lit_.uniform("u_view_proj"), 1, GL_FALSE, view_proj.m);
  glUniform3f(lit_.uniform("u_sun_dir"), sun_dir_.x, sun_dir_.y, sun_dir_.z);
  glUniform3f(lit_.uniform("u_sun_color"), sun_color_.x, sun_color_.y, sun_color_.z);
  glUniform3f(lit_.uniform("u_ambient"), look.ambient.r, look.ambient.g, look.ambient.b);
  glUniform3f(lit_.uniform("u_eye"), eye.x, eye.y, eye.z);
  glUniform3f(lit_.uniform("u_fog_color"), fog.x, fog.y, fog.z);
  // Without fog the fade starts beyond the far clip, so nothing drawn is tinted.
  glUniform2f(lit_.uniform("u_fog"), fog_ ? cam.far_clip * look.fog_start : cam.far_clip * 4,
              fog_ ? cam.far_clip : cam.far_clip * 5);
  glUniform1i(lit_.uniform("u_point_count"), point_count_);
  // All four slots are sent, but the shader stops at u_point_count, so old values in the rest do
  // no harm.
  glUniform4fv(lit_.uniform("u_points"), 4, points_.data());
  glUniform4fv(lit_.uniform("u_point_colors"), 4, point_colors_.data());
  glUniform4f(lit_.uniform("u_veil"), veil_.r, veil_.g, veil_.b, veil_.a);
  draw_batch(opaque_, view_proj, cam);

  // The sky goes behind what was drawn, at the far plane: the depth test leaves it only the pixels
  // the geometry left empty, so each pixel is painted once.
  if (cam.clear_flags == eng::ClearFlags::Skybox) {
    begin_sky();
    Mat4 rot = Mat4::trs({}, cam.game_object().rotation(), Vec3::one());
    // The upper left 3 by 3 of a column-major 4 by 4, which skips elements 3 and 7.
    const float rotation[9] = {rot.m[0], rot.m[1], rot.m[2], rot.m[4], rot.m[5],
                               rot.m[6], rot.m[8], rot.m[9], rot.m[10]};
    glUniformMatrix3fv(sky_.uniform("u_rotation"), 1, GL_FALSE, rotation);
    // Half the view's height at distance 1. A field of view of 90 degrees gives 1, and with an
    // aspect of 1.5 the half-width is 1.5.
    float t = std::tan(cam.field_of_view * eng::kDeg2Rad * 0.5f);
    glUniform2f(sky_.uniform("u_tan"), t * aspect, t);
    glUniform3f(sky_.uniform("u_eye"), eye.x, eye.y, eye.z);
    glUniform1f(sky_.uniform("u_far"), cam.far_clip);
    glUniform3f(sky_.uniform("u_zenith"), look.zenith.r, look.zenith.g, look.zenith.b);
    glUniform3f(sky_.uniform("u_horizon"), look.horizon.r, look.horizon.g, look.horizon.b);
    glUniform3f(sky_.uniform("u_ground"), look.ground.r, look.ground.g, look.ground.b);
    glUniform1f(sky_.uniform("u_ground_y"), kGroundY);
    // The disc takes the sun's colour, brightened toward white so it reads as the light itself.
    Vec3 glow = sun_color_ / std::max({sun_color_.x, sun_color_.y, sun_color_.z, 1e-3f});
    // Half way to white: a sun of 0.8, 0.4, 0.4 is first scaled to 1, 0.5, 0.5 and then becomes 1,
    // 0.75, 0.75.
    glow = glow + (Vec3::one() - glow) * 0.5f;
    // sun_dir_ is the way the light travels; the shader wants the way toward the sun.
    glUniform3f(sky_.uniform("u_sun"), -sun_dir_.x, -sun_dir_.y, -sun_dir_.z);
    glUniform3f(sky_.uniform("u_sun_glow"), glow.x, glow.y, glow.z);
    glUniform4f(sky_.uniform("u_veil"), veil_.r, veil_.g, veil_.b, veil_.a);
    glBindVertexArray(sky_vao_);
    glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
  }

  // Comes last, so glass and particles blend over both the solid shapes and the sky. The lit
  // program keeps the uniforms set above, so they are not sent again.
  begin_translucent();
  draw_batch(translucent_, view_proj, cam);
  // Depth writing must be back on, or a later clear of the depth buffer would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// The three begin functions hold each pass's state in one place, so warm_up can go through the
// same states that draw_camera uses.
void SceneRenderer::begin_opaque() {
  glEnable(GL_DEPTH_TEST);
  // The sky's vertices land exactly on the cleared depth of 1, so a plain "less" test would reject
  // the whole sky.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The engine's space is left-handed: outward faces turn clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  glUseProgram(lit_.id());
}

// Relies on begin_opaque having set the depth test and its comparison, so it must come after it.
void SceneRenderer::begin_sky() {
  glUseProgram(sky_.id());
  glDepthMask(GL_FALSE);
  // The grid's triangles turn counter-clockwise, which counts as a back face here, so culling
  // would drop them.
  glDisable(GL_CULL_FACE);
}

void SceneRenderer::begin_translucent() {
  glUseProgram(lit_.id());
  // Switched on again because the sky pass turns it off.
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Translucent shapes are still tested against the solid ones but leave no depth, so they do not
  // cut holes in each other.
  glDepthMask(GL_FALSE);
}

// Draws a little in each pass's state so the first real frame need not wait for the driver. init
// must have succeeded. It leaves blending, culling and the depth and scissor tests off.
void SceneRenderer::warm_up(int screen_w, int screen_h) {
  // One instance far behind the eye: with the programs' uniforms still zero nothing reaches a
  // pixel, but the driver builds its code for each pass's states all the same.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen_w, screen_h);
  glEnable(GL_SCISSOR_TEST);
  // One pixel at most could be touched.
  glScissor(0, 0, 1, 1);
  Instance one{};
  const size_t box = static_cast<size_t>(Primitive::Box);
  glBindBuffer(GL_ARRAY_BUFFER, inst_vbo_[box]);
  // draw_batch normally fills this buffer, and does so again before it draws from it, so the dummy
  // instance never shows up in a frame.
  glBufferData(GL_ARRAY_BUFFER, sizeof one, &one, GL_STREAM_DRAW);
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 1) {
      begin_sky();
      glBindVertexArray(sky_vao_);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      continue;
    }
    if (pass == 0)
      begin_opaque();
    else
      begin_translucent();
    glBindVertexArray(vao_[box]);
    glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, nullptr, 1);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

// Draws a batch for one camera, with one instanced call per primitive that has something in view.
// The batch itself is left untouched, as the next camera culls it afresh.
void SceneRenderer::draw_batch(const Batch& batch, const Mat4& view_proj, const eng::Camera& cam) {
  // The frustum's planes (pointing inward) from the rows of the projection.
  float planes[6][4];
  // Adding or subtracting row k from the last row gives the two planes of one axis: left and
  // right, bottom and top, near and far.
  for (int k = 0; k < 3; ++k)
    for (int sign = 0; sign < 2; ++sign) {
      float* p = planes[k * 2 + sign];
      for (int col = 0; col < 4; ++col)
        p[col] = view_proj.at(3, col) + (sign ? -1.0f : 1.0f) * view_proj.at(k, col);
      // Dividing by the normal's length turns the plane's value into a distance in world units,
      // which can be compared with an item's radius.
      float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
      if (len > 0)
        for (float& v : std::span<float, 4>(p, 4)) v /= len;
    }
  for (size_t i = 0; i < kShapes; ++i) {
    visible_.clear();
    for (const Item& item : batch[i]) {
      if (!cam.draws_layer(item.layer)) continue;
      bool inside = true;
      for (const auto& p : planes)
        if (p[0] * item.centre.x + p[1] * item.centre.y + p[2] * item.centre.z + p[3] < -item.radius) {
          inside = false;
          break;
        }
      if (inside) visible_.push_back(item.instance);
    }
    if (visible_.empty()) continue;
    glBindVertexArray(vao_[i]);
    glBindBuffer(GL_ARRAY_BUFFER, inst_vbo_[i]);
    // Replaces the buffer's whole contents, so the instances of an earlier camera's draw are not
    // overwritten while still in use.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(visible_.size() * sizeof(Instance)),
                 visible_.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, index_count_[i], GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(visible_.size()));
    // Counts instances over passes and cameras, so a box seen by two cameras adds 2.
    drawn_ += visible_.size();
  }
}

}  // namespace app
