#include "app/window/BodyPoser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Visual.h"
#include "engine/scene/GameObject.h"

namespace app {

using eng::Mat4;
using eng::Quat;
using eng::Vec3;

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

float wave(float t, float hz) { return std::sin(2 * eng::kPi * hz * t); }

// The axis (0 x, 1 y, 2 z) along which a visual is thinnest: a wheel's axle, a rotor's hub.
int thinnest_axis(Vec3 size) {
  Vec3 a{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
  if (a.x <= a.y && a.x <= a.z) return 0;
  return a.y <= a.z ? 1 : 2;
}

Vec3 axis_vector(int axis) {
  Vec3 v;
  v[axis] = 1;
  return v;
}

Mat4 about(Vec3 pivot, Quat rotation) {
  return Mat4::trs(pivot, Quat::identity(), Vec3::one()) * Mat4::trs({}, rotation, Vec3::one()) *
         Mat4::trs(-pivot, Quat::identity(), Vec3::one());
}

// Hands, shoes, hair, hats and the shoulders are separate pieces that turn with the arm, leg, head
// or torso they belong to: their object stands at that limb's joint (shoulder, hip, neck, waist)
// and the piece hangs off it.
bool turns_at_own_origin(const std::string& part) {
  return has(part, "hand") || has(part, "foot") || has(part, "shoe") || has(part, "hat") ||
         has(part, "hair") || has(part, "shoulder");
}

// Each person moves a little out of step with the others.
float phase_of(const eng::GameObject& root) { return static_cast<float>(root.slot() % 17) * 0.37f; }

}  // namespace

BodyPoser::Motion BodyPoser::motion_for_state(std::string_view state) {
  std::string s = lower(state);
  if (has(s, "die") || has(s, "dead") || has(s, "death") || has(s, "ragdoll")) return Motion::Die;
  if (has(s, "panic") || has(s, "nervous") || has(s, "scared") || has(s, "fear") || has(s, "surrender"))
    return Motion::Panic;
  if (has(s, "run") || has(s, "flee") || has(s, "sprint")) return Motion::Run;
  if (has(s, "walk") || has(s, "patrol") || has(s, "move")) return Motion::Walk;
  if (has(s, "shoot") || has(s, "fire") || has(s, "aim") || has(s, "attack")) return Motion::Shoot;
  if (has(s, "talk") || has(s, "phone") || has(s, "speak")) return Motion::Talk;
  return Motion::Idle;
}

BodyPoser::Limb BodyPoser::limb_for_part(std::string_view part) {
  std::string s = lower(part);
  if (has(s, "gun") || has(s, "pistol") || has(s, "rifle") || has(s, "briefcase") || has(s, "phone") ||
      has(s, "weapon"))
    return Limb::Held;
  bool left = has(s, "_l") || has(s, "left");
  if (has(s, "arm") || has(s, "hand")) return left ? Limb::ArmLeft : Limb::ArmRight;
  if (has(s, "leg") || has(s, "foot") || has(s, "shoe")) return left ? Limb::LegLeft : Limb::LegRight;
  if (has(s, "head") || has(s, "hat") || has(s, "hair") || has(s, "neck")) return Limb::Head;
  if (has(s, "torso") || has(s, "body") || has(s, "chest")) return Limb::Torso;
  return Limb::None;
}

float BodyPoser::limb_angle(Motion m, Limb limb, float t) {
  if (limb == Limb::Held) limb = Limb::ArmRight;
  bool arm = limb == Limb::ArmLeft || limb == Limb::ArmRight;
  bool leg = limb == Limb::LegLeft || limb == Limb::LegRight;
  // Left and right limbs swing in opposite phase; an arm swings against the leg on its side.
  float side = (limb == Limb::ArmLeft || limb == Limb::LegRight) ? 1.0f : -1.0f;
  switch (m) {
    case Motion::Idle:
      return arm ? 3 * side * wave(t, 0.25f) : 0;
    case Motion::Walk:
      if (leg) return 25 * side * wave(t, 1.0f);
      if (arm) return 20 * side * wave(t, 1.0f);
      return limb == Limb::Head ? 2 * wave(t, 2.0f) : 0;
    case Motion::Run:
      if (leg) return 45 * side * wave(t, 1.6f);
      if (arm) return 40 * side * wave(t, 1.6f);
      return limb == Limb::Torso ? 12 : 0;
    case Motion::Panic:
      // Hands up and shaking, small quick steps.
      if (arm) return -160 + 10 * wave(t + (side > 0 ? 0.1f : 0), 4.5f);
      if (leg) return 12 * side * wave(t, 2.2f);
      return limb == Limb::Head ? 8 * wave(t, 3.0f) : 0;
    case Motion::Shoot:
      if (limb == Limb::ArmRight) return -90;
      if (limb == Limb::ArmLeft) return -75;
      return 0;
    case Motion::Talk:
      if (limb == Limb::ArmRight) return -30 + 15 * wave(t, 0.7f);
      if (limb == Limb::ArmLeft) return -10 + 5 * wave(t, 0.5f);
      return limb == Limb::Head ? 6 * wave(t, 1.1f) : 0;
    case Motion::Die:
      return arm ? -30 : 0;
  }
  return 0;
}

float BodyPoser::fall_angle(float seconds) {
  float k = std::clamp(seconds / 0.7f, 0.0f, 1.0f);
  // Falls faster as it goes, like a body tipping over.
  return -90 * k * k;
}

Mat4 BodyPoser::object_matrix(const eng::Visual& v, float game_time, int64_t frame) {
  const eng::GameObject& obj = v.game_object();
  if (v.part.empty()) return attached_matrix(obj, game_time, frame);

  std::string part = lower(v.part);
  if (has(part, "rotor") || has(part, "propeller")) {
    int axis = thinnest_axis(v.size);
    Quat spin = Quat::angle_axis(std::fmod(game_time * 1440.0f, 360.0f), axis_vector(axis));
    return obj.local_to_world() * about(v.offset, spin);
  }
  if (has(part, "wheel")) {
    uint64_t key = (static_cast<uint64_t>(v.slot()) << 32) | v.generation();
    Roll& r = rolls_[key];
    Vec3 now = obj.position();
    if (r.frame >= 0 && r.frame != frame) {
      float travelled = dot(now - r.last, obj.forward());
      int axis = thinnest_axis(v.size);
      Vec3 scale = obj.local_to_world().transform_vector(axis_vector((axis + 1) % 3) * 0.5f);
      float radius = std::max(std::fabs(v.size[(axis + 1) % 3]) * scale.length(), 0.05f);
      r.degrees = std::fmod(r.degrees + travelled / radius * eng::kRad2Deg, 360.0f);
    }
    if (r.frame != frame) r.last = now;
    r.frame = frame;
    int axis = thinnest_axis(v.size);
    return obj.local_to_world() * about(v.offset, Quat::angle_axis(r.degrees, axis_vector(axis)));
  }

  const eng::Animator* anim = obj.get_component_in_parent<eng::Animator>();
  if (!anim || !anim->is_active_and_enabled()) return obj.local_to_world();
  Motion motion = motion_for_state(anim->current_state());
  const eng::GameObject& root = anim->game_object();
  Limb limb = limb_for_part(part);
  Mat4 posed = obj.local_to_world();
  if (limb != Limb::None) {
    float t = game_time + phase_of(root);
    float degrees = limb_angle(motion, limb, t);
    if (degrees != 0) {
      // Limbs turn at their top (shoulder, hip), head and torso at their bottom (neck, waist),
      // what is held at the shoulder of the arm that holds it.
      bool top = limb != Limb::Head && limb != Limb::Torso;
      Vec3 pivot =
          turns_at_own_origin(part) ? Vec3{} : v.offset + Vec3{0, (top ? 0.5f : -0.5f) * v.size.y, 0};
      Vec3 axis = Vec3::right();
      if (limb == Limb::Held) {
        const eng::Visual* arm = nullptr;
        for (const eng::Visual* other : root.get_components_in_children<eng::Visual>(true))
          if (limb_for_part(other->part) == Limb::ArmRight && !turns_at_own_origin(lower(other->part)))
            arm = other;
        if (!arm) return posed;
        Mat4 to_local = obj.world_to_local();
        Vec3 shoulder = arm->game_object().transform_point(arm->offset + Vec3{0, 0.5f * arm->size.y, 0});
        pivot = to_local.transform_point(shoulder);
        axis = to_local.transform_vector(root.rotation() * Vec3::right()).normalized();
        // What is held goes where the hand goes but keeps its heading: a rifle raised to the
        // shoulder points at the target, a briefcase hangs straight down.
        Vec3 grip = about(pivot, Quat::angle_axis(degrees, axis)).transform_point(v.offset);
        posed = posed * Mat4::trs(grip - v.offset, Quat::identity(), Vec3::one());
      } else {
        posed = posed * about(pivot, Quat::angle_axis(degrees, axis));
      }
    }
  }
  if (motion == Motion::Die) {
    // The whole body tips over its feet, which stand at the person's own origin.
    Mat4 fall =
        Mat4::trs(root.position(), root.rotation(), Vec3::one()) *
        Mat4::trs({}, Quat::angle_axis(fall_angle(anim->time_in_state()), Vec3::right()), Vec3::one()) *
        Mat4::trs(root.position(), root.rotation(), Vec3::one()).inverse_affine();
    posed = fall * posed;
  }
  return posed;
}

Mat4 BodyPoser::attached_matrix(const eng::GameObject& obj, float game_time, int64_t frame) {
  const eng::GameObject* parent = obj.parent();
  const eng::Visual* part = parent ? parent->get_component<eng::Visual>() : nullptr;
  if (!part || part->part.empty() || limb_for_part(part->part) == Limb::None) return obj.local_to_world();
  // The part's pose moves what hangs on it as one piece with the part.
  return object_matrix(*part, game_time, frame) * parent->world_to_local() * obj.local_to_world();
}

void BodyPoser::forget_unseen(int64_t frame) {
  std::erase_if(rolls_, [frame](const auto& kv) { return kv.second.frame < frame - 120; });
}

}  // namespace app
