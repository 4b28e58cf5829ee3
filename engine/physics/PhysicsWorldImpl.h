// The world's tables, shared by the physics sources only: registered colliders with their
// world-space shapes, rigid bodies with the colliders and wheels they carry, and the trigger and
// contact pairs currently touching. Solid colliders and trigger volumes live in two trees: shots
// and bodies never walk past volumes, and a walker looking for volumes never walks the street.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Bvh.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/Physics.h"

namespace eng {

struct PhysicsWorld::Impl {
  static constexpr uint32_t kNone = 0xffffffffu;

  struct Entry {
    Collider* collider = nullptr;  // null while the slot is free
    GameObject* object = nullptr;
    // What moves it: the nearest object, itself or up, with a rigid body, character controller or
    // navigation agent; null for scenery. Colliders moved by one owner never touch each other.
    GameObject* owner = nullptr;
    uint32_t body = kNone;  // index into bodies of the attached rigid body
    WorldShape shape;
    Aabb box;
    ShapeDesc desc;
    uint64_t version = 0;  // the object's transform version the shape was made from
    int proxy = -1;
    bool in_volumes = false;      // which tree holds the proxy
    uint32_t watch = kNone;       // index into moving while tracked as moving
    uint32_t serial = 0;          // registration order, for stable answers
    uint64_t evaluated_step = 0;  // last trigger pass that looked around it
    uint64_t contact_step = 0;    // last contact pass that looked around it
    bool trigger = false;
    bool moving = false;
    bool dirty = false;  // changed since the last trigger pass
    bool bad_reported = false;
  };

  struct Body {
    Rigidbody* body = nullptr;
    std::vector<uint32_t> colliders;  // solid ones; triggers on a body never push
    std::vector<WheelCollider*> wheels;
    Vec3 com_offset;       // centre of mass from the object's origin, in the object's rotation frame
    Vec3 half_extents;     // of the colliders around the centre of mass, in the same frame
    Vec3 impact_velocity;  // before the last contact solve, for what collisions report
    bool touching = false;
  };

  struct Pair {
    uint32_t a = kNone, b = kNone;  // entry ids, a < b
    uint64_t stamp = 0;             // last step that found them touching
    bool announced = false;         // the enter went out (so an exit is owed)
  };

  enum class EventKind { TriggerEnter, TriggerExit, Collision };
  struct Event {
    EventKind kind;
    uint64_t key;
    Ref<Collider> a, b;
    Vec3 point, normal, velocity_a, velocity_b;
  };

  explicit Impl(App& app) : app(app) {}

  App& app;
  Bvh solids;
  Bvh volumes;
  std::vector<Entry> entries;
  std::vector<WorldShape> shapes;  // entries' shapes again, packed tight for the ray casts' walk
  std::vector<uint32_t> free_entries;
  // Moving colliders, looked at before every query: kept small so that look is a quick walk.
  struct Watch {
    const GameObject* object;
    uint64_t seen;  // transform version the entry's shape was made from
    uint32_t id;
  };
  std::vector<Watch> moving;
  std::vector<uint32_t> dirty;  // entry ids changed since the last trigger pass
  std::vector<Body> bodies;
  std::vector<WheelCollider*> wheels;
  std::unordered_map<uint64_t, Pair> trigger_pairs;
  std::unordered_map<uint64_t, Pair> contact_pairs;
  std::vector<Event> events;
  std::vector<uint32_t> work;  // scratch of the passes
  ContactSolver contacts;      // reused by every body step
  // The pair whose enter is being delivered: a handler that parts it then gets its exit only
  // once both sides have heard the enter.
  uint64_t announcing = ~0ull;
  bool announcing_parted = false;
  bool unloading = false;  // from before_scene_unload until the next frame
  uint64_t step = 0;
  uint32_t next_serial = 0;
  int live = 0;
  int inserted_since_rebuild = 0;
  bool topology_dirty = false;

  static uint64_t key_of(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
  }

  // Brings one entry's shape up to date with its object (an unusable shape is reported once and
  // the last good one kept).
  void refresh(uint32_t id);
  Bvh& tree_of(const Entry& e) { return e.in_volumes ? volumes : solids; }
  void mark_dirty(uint32_t id);
  void sync_moving();
  // A body whose step or pose went wrong: skipped from then on and disabled once the step's
  // passes over the bodies are done (the frame and every other body go on).
  void fault_body(Rigidbody& rb);
  void disable_faulted();
  std::vector<Ref<Rigidbody>> faulted;
  // A collider whose trigger or contact test failed: logged once with its path and switched off
  // (with its body, if it has one) after the step's passes; the other pairs are still tested.
  void fault_in_pass(uint32_t id, const char* pass, const char* what);
  void disable_faulted_colliders();
  std::vector<Ref<Collider>> faulted_colliders;
  void watch(uint32_t id);
  void unwatch(uint32_t id);
  // Every collider: moved ones start being tracked as moving; with `check_fields`, changed sizes,
  // centres and trigger flags are picked up too.
  void sweep(bool check_fields);
  void refresh_topology();
  void rebuild_if_new();
  void compute_mass_frame(Body& b);
  void wake_bodies_near(const Aabb& box);

  // Closest solid (non-trigger) collider along a unit ray, ignoring the colliders of `skip_body`.
  std::optional<std::pair<uint32_t, RayHit>> solid_ray(const Ray& unit, float max_distance,
                                                       uint32_t skip_body) const;
  // Two colliders moved by the same thing (or on one object) never touch each other.
  static bool same_mover(const Entry& a, const Entry& b) {
    return a.object == b.object || (a.owner && a.owner == b.owner);
  }

  void trigger_pass();
  void contact_pass();
  void dispatch();
  void drop_contacts_of(uint32_t id);

  std::string where(const Component& c) const;
};

}  // namespace eng
