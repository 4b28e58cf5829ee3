// A small App with the physics classes for the PhysicsWorld tests: helpers that put colliders and
// bodies into the scene, and a component that writes down every contact message its object hears.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace eng::testing_physics {

// "enter Other", "exit Other" and "hit Other" lines, in the order heard; also into `copy` when
// set, for a listener that may be gone by the time the test looks.
struct ContactLog : Component {
  std::vector<std::string> heard;
  std::vector<Collision> collisions;
  std::vector<std::string>* copy = nullptr;
  void note(std::string line) {
    if (copy) copy->push_back(line);
    heard.push_back(std::move(line));
  }
  void on_trigger_enter(Collider& other) override { note("enter " + other.game_object().name()); }
  void on_trigger_exit(Collider& other) override { note("exit " + other.game_object().name()); }
  void on_collision_enter(const Collision& c) override {
    note("hit " + c.collider->game_object().name());
    collisions.push_back(c);
  }
};

// Moves its object by `velocity` every frame, as a game script would.
struct Mover : Component {
  Vec3 velocity;
  void update() override { game_object().set_position(game_object().position() + velocity * time().delta); }
};

using Lines = std::vector<std::string>;

class PhysicsScene {
 public:
  static constexpr double kStep = 0.02;  // one frame is one fixed step

  explicit PhysicsScene(std::filesystem::path assets_dir = "assets") {
    auto reg = std::make_shared<ClassRegistry>();
    register_physics_classes(*reg);
    register_nav_classes(*reg);
    reg->add<ContactLog>("ContactLog");
    reg->add<Mover>("Mover");
    AppOptions o;
    o.classes = reg;
    o.assets_dir = std::move(assets_dir);
    o.load_build_list = false;
    app = std::make_unique<App>(o);
    app->log().set_sink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }

  PhysicsWorld& world() { return app->system<PhysicsWorld>(); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) app->step(kStep);
  }

  GameObject& object(const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
    GameObject& g = app->create_object(name, parent);
    g.set_position(at);
    return g;
  }
  BoxCollider& box(const std::string& name, Vec3 at, Vec3 size, bool trigger = false) {
    auto& c = object(name, at).add_component<BoxCollider>();
    c.size = size;
    c.is_trigger = trigger;
    refresh(c);
    return c;
  }
  SphereCollider& sphere(const std::string& name, Vec3 at, float radius, bool trigger = false) {
    auto& c = object(name, at).add_component<SphereCollider>();
    c.radius = radius;
    c.is_trigger = trigger;
    refresh(c);
    return c;
  }
  CapsuleCollider& capsule(const std::string& name, Vec3 at, float radius, float height, int direction = 1) {
    auto& c = object(name, at).add_component<CapsuleCollider>();
    c.radius = radius;
    c.height = height;
    c.direction = direction;
    refresh(c);
    return c;
  }
  // A collider of this shape on `g` (fields set before it joins the world).
  Collider& add_shape(GameObject& g, const ShapeDesc& d, bool trigger = false) {
    Collider* c = nullptr;
    switch (d.kind) {
      case ShapeKind::Box: {
        auto& b = g.add_component<BoxCollider>();
        b.size = d.size;
        c = &b;
        break;
      }
      case ShapeKind::Sphere: {
        auto& s = g.add_component<SphereCollider>();
        s.radius = d.radius;
        c = &s;
        break;
      }
      case ShapeKind::Capsule: {
        auto& s = g.add_component<CapsuleCollider>();
        s.radius = d.radius;
        s.height = d.height;
        s.direction = d.axis;
        c = &s;
        break;
      }
    }
    c->center = d.center;
    c->is_trigger = trigger;
    refresh(*c);
    return *c;
  }
  ContactLog& listen(GameObject& g) { return g.add_component<ContactLog>(); }

  // Fields written after add_component are picked up by the world at the start of each frame; the
  // tests that cast at once ask for them explicitly.
  void refresh(Collider&) { world().sync_transforms(); }

  std::unique_ptr<App> app;
  std::vector<std::string> errors;
};

}  // namespace eng::testing_physics
