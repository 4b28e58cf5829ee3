/*
 * Keeps collider shapes, rigid bodies and touching pairs in step with the scene, runs the fixed
 * physics step and answers ray and sphere queries. Adding or removing a component edits the tables
 * and sets topology_dirty; refresh_topology later rebuilds the links between colliders, owners,
 * bodies and wheels. A step sweeps for moved objects, solves the bodies, refreshes what they
 * moved, then has the trigger and contact passes queue events for dispatch, so handlers run when
 * no pass is walking the tables. Queries first refresh the colliders tracked as moving.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RigidbodySolver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

using Impl = PhysicsWorld::Impl;

// Exact comparison is enough because the other side is a stored copy: any edit, however small,
// counts as a change.
bool same_desc(const ShapeDesc& a, const ShapeDesc& b) {
  return a.kind == b.kind && a.center == b.center && a.size == b.size && a.radius == b.radius &&
         a.height == b.height && a.axis == b.axis;
}

// The thing that carries a collider around, if anything does.
GameObject* owner_of(GameObject& obj) {
  // The walk starts at the object itself, so the nearest carrier wins: a Rigidbody under a
  // CharacterController parent is its own owner and can still touch the parent's colliders.
  for (GameObject* o = &obj; o; o = o->parent())
    if (o->get_component<Rigidbody>() || o->get_component<CharacterController>() ||
        o->get_component<NavAgent>())
      return o;
  return nullptr;
}

// A teleport (a respawn, a car re-entering its loop) is not a motion to stretch the tree's box for.
Vec3 predicted_motion(const Aabb& before, const Aabb& after) {
  Vec3 d = after.center() - before.center();
  Vec3 size = after.max - after.min;
  // For a box 1 unit wide the reach is 2 * (1 + 1) = 4, so a move of 3 is passed on as motion and
  // a jump of 5 gives zero.
  float reach = 2.0f * (std::max(size.x, std::max(size.y, size.z)) + 1.0f);
  return d.length_sq() > reach * reach ? Vec3{} : d;
}

// The point of a shape farthest along `dir`.
Vec3 support(const WorldShape& s, Vec3 dir) {
  switch (s.kind) {
    case ShapeKind::Box: {
      Vec3 p = s.center;
      // Each axis adds its half extent on the side facing `dir`, and a tie takes the positive
      // side, so a direction square to a face yields one of that face's corners.
      for (int i = 0; i < 3; ++i) p += s.axes[i] * (dot(s.axes[i], dir) >= 0 ? s.half[i] : -s.half[i]);
      return p;
    }
    case ShapeKind::Sphere:
      // `dir` has to be unit length here and for the capsule, as it is scaled by the radius
      // directly.
      return s.center + dir * s.radius;
    case ShapeKind::Capsule:
      return (dot(s.axes[0], dir) >= 0 ? s.segment_end() : s.segment_start()) + dir * s.radius;
  }
  return s.center;
}

Impl::Event pair_event(Impl::EventKind kind, uint64_t key, Collider* a, Collider* b) {
  Impl::Event ev{};
  ev.kind = kind;
  ev.key = key;
  ev.a = a;
  ev.b = b;
  return ev;
}

// Works on its own copy, so the entry's shape stays as it was. Growing a capsule's radius also
// pushes its round ends outward, so the segment needs no change.
WorldShape inflated(WorldShape s, float by) {
  if (s.kind == ShapeKind::Box)
    s.half += Vec3{by, by, by};
  else
    s.radius += by;
  return s;
}

// Every component that hears about contacts of `c`: its object's, and its body's when the body is
// on a parent.
std::vector<Component*> listeners_of(const Collider& c) {
  // Taken as a copy, so a handler that adds components to the object does not disturb the loop
  // that is calling it.
  std::vector<Component*> out = c.game_object().components();
  if (Rigidbody* rb = c.attached_rigidbody(); rb && &rb->game_object() != &c.game_object()) {
    const auto& more = rb->game_object().components();
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

void send_trigger(App& app, Collider& self, Collider& other, bool enter) {
  for (Component* comp : listeners_of(self)) {
    // Checked for each component in turn, since a handler earlier in this same loop may have
    // started its removal.
    if (comp->removing()) continue;
    if (enter)
      app.guarded(*comp, "trigger_enter", [&] { comp->on_trigger_enter(other); });
    else
      app.guarded(*comp, "trigger_exit", [&] { comp->on_trigger_exit(other); });
  }
}

void send_collision(App& app, Collider& self, const Collision& c) {
  for (Component* comp : listeners_of(self)) {
    if (comp->removing()) continue;
    app.guarded(*comp, "collision_enter", [&] { comp->on_collision_enter(c); });
  }
}

}  // namespace

// ---- the tables ----

std::string Impl::where(const Component& c) const {
  return std::string(c.class_name()) + " on \"" + c.game_object().path() + "\"";
}

// The flag keeps an id from being queued again while it waits; trigger_pass clears it when it
// takes the entry up.
void Impl::mark_dirty(uint32_t id) {
  Entry& e = entries[id];
  if (e.dirty) return;
  e.dirty = true;
  dirty.push_back(id);
}

void Impl::watch(uint32_t id) {
  Entry& e = entries[id];
  if (e.watch != kNone) return;
  e.watch = static_cast<uint32_t>(moving.size());
  moving.push_back({e.object, e.version, id});
}

void Impl::unwatch(uint32_t id) {
  Entry& e = entries[id];
  if (e.watch == kNone) return;
  // Fills the hole with the last element and repoints that entry. With ids 4, 7, 9 watched,
  // dropping 4 puts 9 in slot 0 and sets its watch to 0. Clearing e.watch must come last, because
  // when the entry is itself the last element the line below writes to it.
  moving[e.watch] = moving.back();
  entries[moving[e.watch].id].watch = e.watch;
  moving.pop_back();
  e.watch = kNone;
}

void Impl::refresh(uint32_t id) {
  Entry& e = entries[id];
  GameObject& obj = *e.object;
  // Recorded before the shape is tried, so a pose that cannot be used is not tried and failed
  // again on every look while the object stands still.
  e.version = obj.transform_version();
  if (e.watch != kNone) moving[e.watch].seen = e.version;
  ShapeDesc desc = e.collider->shape();
  WorldShape shape;
  Aabb box;
  try {
    shape = to_world(desc, {obj.position(), obj.rotation()}, obj.lossy_scale());
    box = world_aabb(shape);
    // The move happens only while the trigger flag is unchanged; otherwise the proxy changes trees
    // below and moving it first would be wasted.
    if (e.trigger == e.collider->is_trigger) tree_of(e).move(e.proxy, box, predicted_motion(e.box, box));
  } catch (const std::exception& ex) {
    // The old shape stays in place until the fields make sense again; a body that carried it
    // there stops, as its pose can no longer be trusted.
    if (!e.bad_reported) app.log().error(where(*e.collider) + ": " + ex.what());
    e.bad_reported = true;
    // The index is checked against the list because links can be older than the last change to
    // bodies.
    if (e.body != kNone && e.body < bodies.size()) fault_body(*bodies[e.body].body);
    return;
  }
  e.bad_reported = false;
  if (e.trigger != e.collider->is_trigger) {
    // The proxy must leave its old tree before in_volumes flips, since tree_of picks the tree by
    // that flag. The body lists hold solid colliders only, hence the topology refresh.
    tree_of(e).remove(e.proxy);
    e.trigger = e.collider->is_trigger;
    e.in_volumes = e.trigger;
    e.proxy = tree_of(e).insert(box, id);
    topology_dirty = true;
  }
  e.shape = shape;
  shapes[id] = shape;
  e.box = box;
  e.desc = desc;
  mark_dirty(id);
}

void Impl::fault_body(Rigidbody& rb) {
  for (const Ref<Rigidbody>& f : faulted)
    if (f.get() == &rb) return;
  faulted.emplace_back(&rb);
}

void Impl::disable_faulted() {
  std::vector<Ref<Rigidbody>> list;
  // Swapped out first, so a fault recorded while bodies are being disabled lands in the member
  // list and not in the one being walked.
  list.swap(faulted);
  for (const Ref<Rigidbody>& f : list)
    if (Rigidbody* rb = f.get()) {
      app.log().error(where(*rb) + ": disabled after a fault in the physics step");
      rb->set_enabled(false);
    }
}

// A collider already on the list returns early, so one that fails in both passes of a step, or
// against several others, is logged once.
void Impl::fault_in_pass(uint32_t id, const char* pass, const char* what) {
  Entry& e = entries[id];
  if (!e.collider) return;
  for (const Ref<Collider>& f : faulted_colliders)
    if (f.get() == e.collider) return;
  app.log().error(where(*e.collider) + ": failed in the " + pass + " pass and was switched off: " + what);
  faulted_colliders.emplace_back(e.collider);
  if (e.body != kNone && e.body < bodies.size()) fault_body(*bodies[e.body].body);
}

void Impl::disable_faulted_colliders() {
  std::vector<Ref<Collider>> list;
  list.swap(faulted_colliders);
  for (const Ref<Collider>& f : list)
    if (Collider* c = f.get()) c->set_enabled(false);
}

void Impl::sync_moving() {
  // Has to come first, because refreshing the topology rebuilds the moving list walked below.
  if (topology_dirty) refresh_topology();
  for (size_t i = 0; i < moving.size(); ++i)
    if (moving[i].object->transform_version() != moving[i].seen) refresh(moving[i].id);
}

void Impl::sweep(bool check_fields) {
  if (topology_dirty) refresh_topology();
  for (uint32_t id = 0; id < entries.size(); ++id) {
    Entry& e = entries[id];
    if (!e.collider) continue;
    bool moved = e.object->transform_version() != e.version;
    bool changed = moved;
    if (!changed && check_fields) {
      // Comparing fields costs a shape() call per collider, so it is done only on request and only
      // when the transform has not already settled the question.
      changed = e.collider->is_trigger != e.trigger || !same_desc(e.collider->shape(), e.desc);
      // Put back as it was before it went wrong: a later fault is news again.
      if (!changed) e.bad_reported = false;
    }
    // The first move turns scenery into a tracked collider. The mark is kept on the collider as
    // well, because refresh_topology recomputes e.moving from it.
    if (moved && !e.moving) {
      e.collider->moved_ = true;
      e.moving = true;
      watch(id);
    }
    if (changed) refresh(id);
  }
  // A refresh above may have switched a collider between solid and trigger, so the links are
  // rebuilt again before the caller relies on them.
  if (topology_dirty) refresh_topology();
}

// Rebuilds the derived links from scratch: each entry's body, owner and moving flag, the moving
// list, and each body's colliders and wheels. Indices into bodies and moving are valid only until
// those lists next change.
void Impl::refresh_topology() {
  topology_dirty = false;
  std::unordered_map<const Rigidbody*, uint32_t> body_index;
  for (uint32_t i = 0; i < bodies.size(); ++i) {
    bodies[i].colliders.clear();
    bodies[i].wheels.clear();
    body_index[bodies[i].body] = i;
  }
  moving.clear();
  for (uint32_t id = 0; id < entries.size(); ++id) {
    Entry& e = entries[id];
    e.watch = kNone;
    if (!e.collider) continue;
    e.body = kNone;
    // A Rigidbody that is not registered with the world is missing from the map, so its colliders
    // keep kNone and count as having no body.
    if (Rigidbody* rb = e.object->get_component_in_parent<Rigidbody>())
      if (auto it = body_index.find(rb); it != body_index.end()) e.body = it->second;
    e.owner = owner_of(*e.object);
    e.moving = e.collider->moved_ || e.owner != nullptr;
    if (e.moving) watch(id);
    if (e.body != kNone && !e.trigger) bodies[e.body].colliders.push_back(id);
  }
  for (WheelCollider* w : wheels)
    if (Rigidbody* rb = w->game_object().get_component_in_parent<Rigidbody>())
      if (auto it = body_index.find(rb); it != body_index.end()) bodies[it->second].wheels.push_back(w);
  // Comes last because the mass frame is measured over the collider lists just filled.
  for (Body& b : bodies) compute_mass_frame(b);
}

void Impl::compute_mass_frame(Body& b) {
  GameObject& obj = b.body->game_object();
  Vec3 pos = obj.position();
  Quat rot = obj.rotation();
  Quat inv = rot.inverse();
  // The body's own axes in world space; each shape is projected on them to get a box that turns
  // with the body and not with the world.
  Vec3 axes[3] = {rot * Vec3::right(), rot * Vec3::up(), rot * Vec3::forward()};
  Aabb local = Aabb::empty();
  for (uint32_t id : b.colliders) {
    WorldShape s = entries[id].shape;
    try {
      s = entries[id].collider->world_shape();
    } catch (const std::exception&) {
      // Reported by refresh(); the last good shape stands in.
    }
    // Only position and rotation are undone, so the offset stays in world units with the object's
    // scale already in it.
    Vec3 c = inv * (s.center - pos);
    Vec3 ext;
    for (int i = 0; i < 3; ++i) {
      switch (s.kind) {
        case ShapeKind::Box:
          // Sums what each box axis contributes along the body axis. A box with half extents of 1,
          // turned 45 degrees about up relative to the body, reaches 0.707 + 0.707 = 1.414 on both
          // horizontal axes and 1 vertically.
          ext[i] = s.half.x * std::fabs(dot(s.axes[0], axes[i])) +
                   s.half.y * std::fabs(dot(s.axes[1], axes[i])) +
                   s.half.z * std::fabs(dot(s.axes[2], axes[i]));
          break;
        case ShapeKind::Sphere:
          ext[i] = s.radius;
          break;
        case ShapeKind::Capsule:
          ext[i] = s.radius + s.half_length * std::fabs(dot(s.axes[0], axes[i]));
          break;
      }
    }
    local.include(c - ext);
    local.include(c + ext);
  }
  if (b.colliders.empty()) {
    // A body with nothing to collide with still needs a turning inertia: a half-unit ball's.
    b.com_offset = {};
    b.half_extents = {0.5f, 0.5f, 0.5f};
    return;
  }
  b.com_offset = local.center();
  // The floor keeps a flat or tiny collider from giving a zero extent on some axis.
  b.half_extents = vmax(local.half_extents(), Vec3{0.005f, 0.005f, 0.005f});
}

void Impl::wake_bodies_near(const Aabb& box) {
  solids.query(box, [&](uint32_t id, int) {
    const Entry& e = entries[id];
    if (e.body == kNone || e.body >= bodies.size()) return;
    Rigidbody* rb = bodies[e.body].body;
    // The entry's own box is tested again, so a mere candidate from the tree does not wake a body.
    if (rb->sleeping_ && e.box.overlaps(box)) rb->wake_up();
  });
}

std::optional<std::pair<uint32_t, RayHit>> Impl::solid_ray(const Ray& unit, float max_distance,
                                                           uint32_t skip_body) const {
  std::optional<std::pair<uint32_t, RayHit>> best;
  float best_distance = max_distance;
  // The returned value is the distance the tree still has to search, so each closer hit shortens
  // the rest of the walk.
  solids.ray_query(unit, max_distance, [&](uint32_t id, int) {
    if (skip_body != kNone && entries[id].body == skip_body) return best_distance;
    // The first hit is taken without comparing, since one at exactly max_distance would fail the
    // strict test; after that only a nearer one replaces it.
    if (auto h = eng::raycast(shapes[id], unit, best_distance))
      if (!best || h->distance < best_distance) {
        best = std::pair{id, *h};
        best_distance = h->distance;
      }
    return best_distance;
  });
  return best;
}

void Impl::drop_contacts_of(uint32_t id) {
  for (auto it = contact_pairs.begin(); it != contact_pairs.end();)
    it = (it->second.a == id || it->second.b == id) ? contact_pairs.erase(it) : std::next(it);
}

// ---- trigger and contact passes ----

void Impl::trigger_pass() {
  // Lets moving scenery skip the query against solids below when there is no sleeping body to
  // wake.
  bool any_asleep = false;
  for (const Body& b : bodies) any_asleep = any_asleep || b.body->sleeping_;
  work.clear();
  // The pass walks its own list, so an entry marked dirty meanwhile is queued for the next pass.
  // Swapping also reuses both buffers.
  work.swap(dirty);
  for (uint32_t id : work) {
    Entry& e = entries[id];
    // Skips freed slots and repeats. If a slot is freed and reused between passes its id is queued
    // twice; the first visit clears the flag and the second is skipped here.
    if (!e.collider || !e.dirty) continue;
    e.dirty = false;
    e.evaluated_step = step;
    try {
      auto meet = [&](uint32_t o, int) {
        if (o == id) return;
        Entry& x = entries[o];
        // Two colliders that have never moved and have no owner are ignored, so a trigger fixed in
        // the scenery does not report the walls around it.
        if (!e.box.overlaps(x.box) || same_mover(e, x) || (!e.moving && !x.moving)) return;
        if (!overlaps(e.shape, x.shape)) return;
        // The key is the same from either side: ids 7 and 3 both ways give 3 in the high half and
        // 7 in the low. When both are dirty, the second look only renews the stamp and no second
        // enter is queued.
        uint64_t key = key_of(id, o);
        auto [it, inserted] = trigger_pairs.try_emplace(key);
        if (inserted) {
          it->second.a = std::min(id, o);
          it->second.b = std::max(id, o);
          events.push_back(pair_event(EventKind::TriggerEnter, key, e.collider, x.collider));
        }
        it->second.stamp = step;
      };
      // Volumes are searched for solids and triggers alike, so two triggers can pair up; solids
      // are searched for pairs only by a trigger, so two solids never do.
      volumes.query(e.box, meet);
      if (e.trigger) {
        solids.query(e.box, meet);
      } else if (any_asleep && (e.body == kNone || bodies[e.body].body->is_kinematic)) {
        // Scenery and kinematic boxes moving into sleeping bodies wake them so they get pushed.
        solids.query(e.box, [&](uint32_t o, int) {
          Entry& x = entries[o];
          if (o != id && x.body != kNone && bodies[x.body].body->sleeping_ && e.box.overlaps(x.box) &&
              !same_mover(e, x))
            bodies[x.body].body->wake_up();
        });
      }
    } catch (const std::exception& ex) {
      fault_in_pass(id, "trigger", ex.what());
    }
  }
  // Pairs that one side looked around for and did not find again have come apart.
  std::vector<Event> exits;
  for (auto it = trigger_pairs.begin(); it != trigger_pairs.end();) {
    Pair& p = it->second;
    // A stale stamp means nothing if neither side looked. A pair stamped at step 10 whose
    // colliders both stay still is kept at step 11; if one moves at step 12 and misses the other,
    // it goes.
    bool looked = entries[p.a].evaluated_step == step || entries[p.b].evaluated_step == step;
    if (p.stamp == step || !looked) {
      ++it;
      continue;
    }
    if (p.announced)
      exits.push_back(
          pair_event(EventKind::TriggerExit, it->first, entries[p.a].collider, entries[p.b].collider));
    it = trigger_pairs.erase(it);
  }
  if (exits.empty()) return;
  // The map's order is unspecified, so sorting by key gives the exits a repeatable order. They are
  // then put in front, so leaving one volume is heard before entering another in the same step.
  std::sort(exits.begin(), exits.end(), [](const Event& l, const Event& r) { return l.key < r.key; });
  events.insert(events.begin(), exits.begin(), exits.end());
}

void Impl::contact_pass() {
  for (uint32_t bi = 0; bi < bodies.size(); ++bi) {
    Body& b = bodies[bi];
    Rigidbody& rb = *b.body;
    // Kinematic and sleeping bodies do not look around, and pairs nobody looked at are kept below,
    // so a body that falls asleep on the floor does not report a new collision on waking there.
    if (rb.is_kinematic || rb.sleeping_) continue;
    for (uint32_t id : b.colliders) {
      Entry& e = entries[id];
      e.contact_step = step;
      try {
        // Widened by the largest margin used below; a smaller probe could miss a pair that should
        // be kept.
        Aabb probe = e.box.expanded(2 * kContactSkin);
        solids.query(probe, [&](uint32_t o, int) {
          if (o == id) return;
          Entry& x = entries[o];
          if (x.trigger || x.body == bi || same_mover(e, x) || !probe.overlaps(x.box)) return;
          uint64_t key = key_of(id, o);
          auto it = contact_pairs.find(key);
          // Touching is kept with a wider margin than it is found with, so resting does not flicker.
          float margin = it == contact_pairs.end() ? kContactSkin : 2 * kContactSkin;
          WorldShape mover = inflated(e.shape, margin);
          if (!overlaps(mover, x.shape)) return;
          // A known pair only has its stamp renewed. A collision is therefore queued once, when
          // touching begins, and by whichever of two moving bodies finds it first.
          if (it != contact_pairs.end()) {
            it->second.stamp = step;
            return;
          }
          Pair p;
          p.a = std::min(id, o);
          p.b = std::max(id, o);
          p.stamp = step;
          contact_pairs.emplace(key, p);
          // The normal points from the other collider towards the mover. The line between centres
          // is only a first guess: for a ball near the edge of a wide floor it would lean far
          // over, so against a box the penetration normal replaces it when there is one.
          Vec3 normal = (e.shape.center - x.shape.center).normalized();
          if (x.shape.kind == ShapeKind::Box)
            if (auto pen = penetration(mover, x.shape)) normal = pen->normal;
          // Coinciding centres give no direction, and support() below needs one.
          if (normal.length_sq() == 0) normal = Vec3::up();
          Vec3 point = support(e.shape, -normal);
          Event ev = pair_event(EventKind::Collision, key, e.collider, x.collider);
          ev.point = point;
          ev.normal = normal;
          // The mover reports its velocity from before the contact solve, as the solve may already
          // have taken the impact out of the current one.
          ev.velocity_a = b.impact_velocity;
          ev.velocity_b = x.body != kNone ? bodies[x.body].body->velocity : Vec3{};
          events.push_back(ev);
        });
      } catch (const std::exception& ex) {
        fault_in_pass(id, "contact", ex.what());
      }
    }
  }
  for (auto it = contact_pairs.begin(); it != contact_pairs.end();) {
    const Pair& p = it->second;
    bool looked = entries[p.a].contact_step == step || entries[p.b].contact_step == step;
    // Parted contacts are dropped without an event; erasing them is what lets the next touch count
    // as new.
    it = (p.stamp != step && looked) ? contact_pairs.erase(it) : std::next(it);
  }
}

void Impl::dispatch() {
  if (events.empty()) return;
  std::vector<Event> batch;
  // Handlers run from a separate batch, so anything queued while they run waits for the next
  // dispatch.
  batch.swap(events);
  for (const Event& ev : batch) {
    Collider* a = ev.a.get();
    Collider* b = ev.b.get();
    // The references go null when a collider is destroyed, which an earlier handler in the batch
    // may have caused.
    if (!a || !b) continue;
    switch (ev.kind) {
      case EventKind::TriggerEnter: {
        // A handler before this one may have parted the pair (and then no exit is owed either).
        auto it = trigger_pairs.find(ev.key);
        if (it == trigger_pairs.end()) break;
        it->second.announced = true;
        // While this key is set, remove() does not send the pair's exit itself but sets
        // announcing_parted. If the first handler removes a collider, both sides still hear the
        // enter, and then both hear the exit.
        announcing = ev.key;
        announcing_parted = false;
        send_trigger(app, *a, *b, true);
        send_trigger(app, *b, *a, true);
        // All ones is free to mean no pair, since a real key holds two different ids.
        announcing = ~0ull;
        if (announcing_parted) {
          send_trigger(app, *a, *b, false);
          send_trigger(app, *b, *a, false);
        }
        break;
      }
      case EventKind::TriggerExit:
        send_trigger(app, *a, *b, false);
        send_trigger(app, *b, *a, false);
        break;
      case EventKind::Collision: {
        if (!a->in_world() || !b->in_world()) break;
        // Normal and velocity are given from the receiver's side. If `a` falls at 5 onto a still
        // floor `b`, `a` gets an upward normal and a velocity of 5 down; `b` gets both reversed.
        Collision ca{b, b->attached_rigidbody(), ev.point, ev.normal, ev.velocity_a - ev.velocity_b};
        send_collision(app, *a, ca);
        // Asked again because the handlers of `a` may have taken either collider out of the world.
        if (!a->in_world() || !b->in_world()) break;
        Collision cb{a, a->attached_rigidbody(), ev.point, -ev.normal, ev.velocity_b - ev.velocity_a};
        send_collision(app, *b, cb);
        break;
      }
    }
  }
}

// ---- the world ----

PhysicsWorld::PhysicsWorld(App& app) : app_(app), impl_(std::make_unique<Impl>(app)) {}

// Defined here, where Impl is a complete type, as the unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(Collider& c) {
  if (c.entry_ >= 0) return;
  Impl& m = *impl_;
  GameObject& obj = c.game_object();
  ShapeDesc desc = c.shape();
  WorldShape shape;
  // The shape is built before any table is touched, so a collider with unusable fields throws and
  // leaves the world unchanged.
  try {
    shape = to_world(desc, {obj.position(), obj.rotation()}, obj.lossy_scale());
  } catch (const std::exception& ex) {
    throw std::invalid_argument(m.where(c) + ": " + ex.what());
  }
  uint32_t id;
  // Freed slots are reused, so an id says nothing about age. The shapes list grows together with
  // entries and shares its indices.
  if (!m.free_entries.empty()) {
    id = m.free_entries.back();
    m.free_entries.pop_back();
  } else {
    id = static_cast<uint32_t>(m.entries.size());
    m.entries.emplace_back();
    m.shapes.emplace_back();
  }
  Impl::Entry& e = m.entries[id];
  e = Impl::Entry{};
  e.collider = &c;
  e.object = &obj;
  e.shape = shape;
  m.shapes[id] = shape;
  e.box = world_aabb(shape);
  e.desc = desc;
  e.version = obj.transform_version();
  e.trigger = c.is_trigger;
  // A fresh number on each registration, so queries can order results by it even though ids are
  // reused.
  e.serial = m.next_serial++;
  // Must be set before the insert below, as tree_of reads it.
  e.in_volumes = e.trigger;
  e.proxy = m.tree_of(e).insert(e.box, id);
  c.entry_ = static_cast<int>(id);
  c.moved_ = false;
  ++m.live;
  ++m.inserted_since_rebuild;
  m.topology_dirty = true;
  // A newcomer looks around once, so one that appears inside a trigger (or around a collider
  // standing in it) is noticed at the next step.
  m.mark_dirty(id);
}

void PhysicsWorld::remove(Collider& c) {
  if (c.entry_ < 0) return;
  Impl& m = *impl_;
  uint32_t id = static_cast<uint32_t>(c.entry_);
  // Cleared at once, so a handler called further down that removes the same collider again returns
  // immediately.
  c.entry_ = -1;
  Impl::Entry& e = m.entries[id];
  Aabb box = e.box;
  m.tree_of(e).remove(e.proxy);
  std::vector<Ref<Collider>> partners;
  for (auto it = m.trigger_pairs.begin(); it != m.trigger_pairs.end();) {
    const Impl::Pair& p = it->second;
    if (p.a != id && p.b != id) {
      ++it;
      continue;
    }
    if (it->first == m.announcing)
      m.announcing_parted = true;
    else if (p.announced)
      partners.emplace_back(m.entries[p.a == id ? p.b : p.a].collider);
    it = m.trigger_pairs.erase(it);
  }
  m.drop_contacts_of(id);
  // Needs the entry's watch index, so it must run before the slot is reset.
  m.unwatch(id);
  m.entries[id] = Impl::Entry{};
  m.free_entries.push_back(id);
  --m.live;
  m.topology_dirty = true;
  // Bodies asleep against the collider have to notice that their support is gone. It has already
  // left the tree and lost its body link, so it cannot wake its own body.
  m.wake_bodies_near(box.expanded(kContactSkin));
  // Whatever was inside, or held inside, hears that it is over at once, while both still stand.
  // While a scene is unloading only what outlives it hears, so no script of the leaving scene runs
  // in the middle of its teardown.
  for (const Ref<Collider>& r : partners) {
    Collider* other = r.get();
    if (!other) continue;
    if (m.unloading) {
      if (other->game_object().scene() == &app_.persistent_scene()) send_trigger(app_, *other, c, false);
      continue;
    }
    send_trigger(app_, *other, c, false);
    send_trigger(app_, c, *other, false);
  }
}

void PhysicsWorld::add(Rigidbody& b) {
  if (b.in_world_) return;
  b.in_world_ = true;
  b.sleeping_ = false;
  b.still_time_ = 0;
  b.written_version_ = 0;
  Impl::Body body;
  body.body = &b;
  impl_->bodies.push_back(body);
  impl_->topology_dirty = true;
}

void PhysicsWorld::remove(Rigidbody& b) {
  if (!b.in_world_) return;
  b.in_world_ = false;
  std::erase_if(impl_->bodies, [&](const Impl::Body& x) { return x.body == &b; });
  // Erasing shifts the indices of the bodies behind it, so every link is dropped until
  // refresh_topology assigns new ones.
  for (Impl::Entry& e : impl_->entries) e.body = Impl::kNone;
  impl_->topology_dirty = true;
}

void PhysicsWorld::add(WheelCollider& w) {
  if (std::find(impl_->wheels.begin(), impl_->wheels.end(), &w) != impl_->wheels.end()) return;
  impl_->wheels.push_back(&w);
  impl_->topology_dirty = true;
}

void PhysicsWorld::remove(WheelCollider& w) {
  std::erase(impl_->wheels, &w);
  // Taken out of the bodies' lists right away, so no pointer to the wheel lingers until the
  // topology is next refreshed.
  for (Impl::Body& b : impl_->bodies) std::erase(b.wheels, &w);
  impl_->topology_dirty = true;
}

int PhysicsWorld::collider_count() const { return impl_->live; }

int PhysicsWorld::trigger_pair_count() const { return static_cast<int>(impl_->trigger_pairs.size()); }

void PhysicsWorld::sync_transforms() { impl_->sweep(true); }

void Impl::rebuild_if_new() {
  // A level arrives collider by collider; one rebuild gives the tree a better shape than the
  // insertion order did.
  if (inserted_since_rebuild > 64 && 2 * inserted_since_rebuild > live) {
    // With 65 insertions and 100 live colliders, 130 > 100 and the trees are rebuilt; with 200
    // live they are left alone, so a few spawns in a large level never pay for it.
    solids.rebuild();
    volumes.rebuild();
    inserted_since_rebuild = 0;
  }
}

void PhysicsWorld::before_scene_unload() { impl_->unloading = true; }

void PhysicsWorld::on_input() {
  impl_->unloading = false;
  impl_->rebuild_if_new();
  // Once per frame the fields are compared too. Fixed steps check transforms only, so an edited
  // size or trigger flag waits for this call or for sync_transforms().
  impl_->sweep(true);
}

void PhysicsWorld::fixed_step(float dt) {
  Impl& m = *impl_;
  m.unloading = false;
  // Raised before the passes, so the zero in a fresh entry or pair never equals the current step.
  ++m.step;
  m.rebuild_if_new();
  m.sweep(false);
  RigidbodySolver solver(m, {gravity, ground_height, ground_enabled});
  for (uint32_t i = 0; i < m.bodies.size(); ++i) {
    Rigidbody& rb = *m.bodies[i].body;
    // The sweep above may have faulted a body already; stepping it from a pose that gave no usable
    // shape is avoided.
    if (std::any_of(m.faulted.begin(), m.faulted.end(),
                    [&](const Ref<Rigidbody>& f) { return f.get() == &rb; }))
      continue;
    try {
      solver.step(i, dt);
    } catch (const std::exception& ex) {
      app_.log().error(m.where(rb) + ": failed in the physics step: " + ex.what());
      m.fault_body(rb);
    }
  }
  // The solver has moved objects, and both passes read the entries' stored boxes and shapes.
  m.sync_moving();
  // Bodies that failed leave the world between passes, never while a pass walks the bodies.
  m.disable_faulted();
  m.trigger_pass();
  m.contact_pass();
  m.dispatch();
  // Colliders are switched off only after dispatch, so events already queued for them this step
  // are still delivered first.
  m.disable_faulted_colliders();
  m.disable_faulted();
}

// ---- queries ----

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float max_distance) const {
  Impl& m = *impl_;
  // Looks only at colliders already tracked as moving. Scenery moved for the first time is picked
  // up by the next sweep, so a caller needing it sooner calls sync_transforms().
  m.sync_moving();
  float len2 = ray.direction.length_sq();
  // Written as negated comparisons so that NaN is turned away as well as a zero direction or a
  // negative distance.
  if (!(len2 > 1e-24f) || !(max_distance >= 0)) return std::nullopt;
  Ray unit = ray;
  // A direction that is already unit length is used untouched, which spares the square root and
  // its rounding.
  if (std::fabs(len2 - 1.0f) > 1e-6f) unit.direction = ray.direction / std::sqrt(len2);
  const Impl::Entry* best = nullptr;
  RayHit best_hit{};
  float best_distance = max_distance;
  m.solids.ray_query(unit, max_distance, [&](uint32_t id, int) {
    if (auto h = eng::raycast(m.shapes[id], unit, best_distance))
      if ((!best || h->distance < best_distance) && !m.entries[id].collider->removing()) {
        best = &m.entries[id];
        best_hit = *h;
        best_distance = h->distance;
      }
    return best_distance;
  });
  if (!best) return std::nullopt;
  return RaycastHit{best->collider, best_hit.point, best_hit.normal, best_hit.distance};
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(const Ray& ray, float max_distance) const {
  Impl& m = *impl_;
  m.sync_moving();
  std::vector<RaycastHit> out;
  float len2 = ray.direction.length_sq();
  if (!(len2 > 1e-24f) || !(max_distance >= 0)) return out;
  Ray unit{ray.origin, ray.direction / std::sqrt(len2)};
  std::vector<uint32_t> serials;
  m.solids.ray_query(unit, max_distance, [&](uint32_t id, int) {
    const Impl::Entry& e = m.entries[id];
    if (e.collider->removing()) return max_distance;
    if (auto h = eng::raycast(m.shapes[id], unit, max_distance)) {
      out.push_back({e.collider, h->point, h->normal, h->distance});
      serials.push_back(e.serial);
    }
    // The full distance is returned each time, so the tree does not cut the walk short after a
    // hit.
    return max_distance;
  });
  std::vector<size_t> order(out.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices because the serials are kept beside the hits and not in them. Two hits at the
  // same distance come out in registration order, whatever order the tree visited them in.
  std::sort(order.begin(), order.end(), [&](size_t l, size_t r) {
    return out[l].distance != out[r].distance ? out[l].distance < out[r].distance : serials[l] < serials[r];
  });
  std::vector<RaycastHit> sorted;
  sorted.reserve(out.size());
  for (size_t i : order) sorted.push_back(out[i]);
  return sorted;
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(Vec3 centre, float radius, bool include_triggers) const {
  if (!std::isfinite(radius) || radius < 0 || !std::isfinite(centre.x) || !std::isfinite(centre.y) ||
      !std::isfinite(centre.z))
    throw std::invalid_argument("PhysicsWorld::overlap_sphere: centre (" + std::to_string(centre.x) + ", " +
                                std::to_string(centre.y) + ", " + std::to_string(centre.z) + ") radius " +
                                std::to_string(radius) + " must be finite with a radius not negative");
  Impl& m = *impl_;
  m.sync_moving();
  std::vector<std::pair<uint32_t, Collider*>> found;
  Aabb box = Aabb::from_center_extents(centre, {radius, radius, radius});
  auto visit = [&](uint32_t id, int) {
    const Impl::Entry& e = m.entries[id];
    // The cheap box test comes before the exact one, and colliders on their way out are left out
    // of the answer.
    if (e.collider->removing() || !e.box.overlaps(box)) return;
    if (overlaps_sphere(e.shape, centre, radius)) found.emplace_back(e.serial, e.collider);
  };
  m.solids.query(box, visit);
  if (include_triggers) m.volumes.query(box, visit);
  // Serials come first in the pairs and differ, so the result is in registration order and the
  // pointers do not decide it.
  std::sort(found.begin(), found.end());
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.second);
  return out;
}

}  // namespace eng
