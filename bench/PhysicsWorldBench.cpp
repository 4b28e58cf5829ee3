// The physics world as the game drives it, through its scene objects: one fixed step of trigger
// tests with 40 walking agents among 60 trigger volumes, and shot ray casts into a street of 200
// colliders of which 60 move every frame. The time per ray includes the frame's work (the world's
// look at every collider at the start of the frame and the movers' new poses) spread over its rays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/StreetSetup.h"
#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace eng;

constexpr float kStep = 0.02f;

// Counts what the trigger volumes hear.
struct TriggerCounter : Component {
  int64_t* enters = nullptr;
  int64_t* exits = nullptr;
  void on_trigger_enter(Collider&) override { ++*enters; }
  void on_trigger_exit(Collider&) override { ++*exits; }
};

std::unique_ptr<App> make_app() {
  auto reg = std::make_shared<ClassRegistry>();
  register_physics_classes(*reg);
  register_nav_classes(*reg);
  reg->add<TriggerCounter>("TriggerCounter");
  AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  return std::make_unique<App>(o);
}

// ---- trigger step ----

// A square of 60 m with 60 volumes (rooms, doorways, bullet-path zones) and 40 people walking
// circles through them, each carrying a body capsule and a head box.
class Plaza {
 public:
  Plaza() : app_(make_app()) {
    std::mt19937 rng(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    for (int i = 0; i < 60; ++i) {
      GameObject& v = app_->create_object("volume");
      v.set_position({uniform(-30, 30), 1, uniform(-30, 30)});
      if (i % 3 == 0) {
        auto& s = v.add_component<SphereCollider>();
        s.radius = uniform(1, 4);
        s.is_trigger = true;
      } else {
        auto& b = v.add_component<BoxCollider>();
        b.size = {uniform(2, 8), 2, uniform(2, 8)};
        b.is_trigger = true;
      }
      auto& c = v.add_component<TriggerCounter>();
      c.enters = &enters;
      c.exits = &exits;
    }
    for (int i = 0; i < 40; ++i) {
      Walker w;
      w.centre = {uniform(-20, 20), 0, uniform(-20, 20)};
      w.radius = uniform(5, 15);
      w.phase = uniform(0, 6.28f);
      w.speed = uniform(1, 3) / w.radius;  // 1 to 3 m/s along the circle
      GameObject& g = app_->create_object("walker");
      g.set_position(w.at(0));
      auto& body = g.add_component<CapsuleCollider>();
      body.radius = 0.3f;
      body.height = 1.8f;
      body.center = {0, 0.9f, 0};
      GameObject& head = app_->create_object("head", &g);
      head.set_local_position({0, 1.8f, 0});
      head.add_component<BoxCollider>().size = {0.25f, 0.25f, 0.25f};
      g.add_component<NavAgent>();  // moved by navigation, so a moving collider from the start
      w.object = &g;
      walkers_.push_back(w);
    }
    world().sync_transforms();
    world().fixed_step(kStep);
  }

  PhysicsWorld& world() { return app_->system<PhysicsWorld>(); }

  void step() {
    time_ += kStep;
    for (Walker& w : walkers_) w.object->set_position(w.at(time_));
    world().fixed_step(kStep);
  }

  int64_t enters = 0, exits = 0;

 private:
  struct Walker {
    GameObject* object = nullptr;
    Vec3 centre;
    float radius = 0, phase = 0, speed = 0;
    Vec3 at(float t) const {
      float a = phase + speed * t;
      return centre + Vec3{std::cos(a), 0, std::sin(a)} * radius;
    }
  };
  std::unique_ptr<App> app_;
  std::vector<Walker> walkers_;
  float time_ = 0;
};

void BM_PhysicsWorld_TriggerStep(benchmark::State& state) {
  Plaza plaza;
  for (auto _ : state) plaza.step();
  state.SetItemsProcessed(state.iterations());
  state.counters["enters_per_step"] =
      static_cast<double>(plaza.enters) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["exits_per_step"] =
      static_cast<double>(plaza.exits) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_PhysicsWorld_TriggerStep);

// ---- street ray casts ----

// Buildings down both sides, parked and driving cars, people (a capsule body and a box head)
// standing or walking on the pavements, lamp globes and tree crowns; a sniper on a tower. The
// same street as the geometry-level ray benchmark, built from scene objects.
class SceneStreet {
 public:
  SceneStreet() : app_(make_app()), world_(app_->system<PhysicsWorld>()) {
    std::mt19937 rng(42);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    for (int side = -1; side <= 1; side += 2) {
      for (int i = 0; i < 20; ++i) {
        float w = uniform(8, 14), h = uniform(10, 40), d = 9.5f;
        GameObject& g = object({side * (12 + w / 2), h / 2, -kStreetEnd + 5 + 10.0f * static_cast<float>(i)});
        auto& b = g.add_component<BoxCollider>();
        // Half the buildings are unit boxes stretched by scale, as imported meshes often are.
        if (i % 2)
          b.size = {w, h, d};
        else
          g.set_local_scale({w, h, d});
      }
    }
    for (int i = 0; i < 20; ++i) {
      bool driving = i < 10;
      float lane = driving ? (i % 2 ? 3.5f : -3.5f) : (i % 2 ? 8.0f : -8.0f);
      GameObject& car = object({lane, 0, uniform(-95, 95)});
      auto& b = car.add_component<BoxCollider>();
      b.size = {2, 1.5f, 4.5f};
      b.center = {0, 0.75f, 0};
      if (driving) {
        movers_.push_back({&car, {0, 0, (lane > 0 ? 1.0f : -1.0f) * uniform(8, 12)}, uniform(2, 6)});
      } else {
        car.set_rotation(Quat::angle_axis(uniform(-10, 10), Vec3::up()));
      }
    }
    for (int i = 0; i < 50; ++i) {
      bool walking = i < 25;
      float x = (i % 2 ? 1.0f : -1.0f) * uniform(9.5f, 11.5f);
      GameObject& person = object({x, 0, uniform(-95, 95)});
      auto& body = person.add_component<CapsuleCollider>();
      body.radius = 0.3f;
      body.height = 1.7f;
      body.center = {0, 0.85f, 0};
      GameObject& head = app_->create_object("head", &person);
      head.set_local_position({0, 1.83f, 0});
      head.add_component<BoxCollider>().size = {0.25f, 0.25f, 0.25f};
      people_.push_back(&person);
      if (walking) movers_.push_back({&person, {0, 0, uniform(-1.8f, 1.8f)}, 0});
    }
    for (int i = 0; i < 40; ++i) {
      float x = i % 2 ? 10.8f : -10.8f;
      float z = -kStreetEnd + 5 * static_cast<float>(i);
      if (i % 4 < 2) {
        object({x, 5, z}).add_component<SphereCollider>().radius = 0.3f;
      } else {
        GameObject& crown = object({x * 1.05f, 4, z});
        crown.set_local_scale({1.6f, 1.2f, 1.6f});
        crown.add_component<SphereCollider>().radius = 1;
      }
    }
    world().sync_transforms();

    // Aim at people, cars, facades and the open road (the ground is not a collider, so those miss).
    Vec3 vantage{25, 60, -125};
    for (int i = 0; i < kRaySetSize; ++i) {
      Vec3 target;
      switch (i % 4) {
        case 0:
        case 1: {
          const GameObject* p = people_[rng() % people_.size()];
          target = p->position() + Vec3{uniform(-0.4f, 0.4f), uniform(0.2f, 2), uniform(-0.4f, 0.4f)};
          break;
        }
        case 2:
          target = {uniform(-14, 14), uniform(0, 25), uniform(-90, 95)};
          break;
        default:
          target = {uniform(-6, 6), 0, uniform(-60, 100)};
          break;
      }
      rays.push_back({vantage, (target - vantage).normalized()});
    }
  }

  PhysicsWorld& world() { return world_; }
  int collider_count() { return world_.collider_count(); }
  int mover_colliders() const {
    int n = 0;
    for (const Mover& m : movers_) n += m.sway_deg > 0 ? 1 : 2;
    return n;
  }

  // The start of a frame, then the movers' scripts; walkers and cars leaving the street re-enter at
  // the other end, which exercises large moves in the tree too.
  void advance() {
    ++frame_;
    world_.on_input();
    for (size_t i = 0; i < movers_.size(); ++i) {
      Mover& m = movers_[i];
      Vec3 p = m.object->position() + m.velocity * kFrameSeconds;
      if (p.z > kStreetEnd) p.z -= 2 * kStreetEnd;
      if (p.z < -kStreetEnd) p.z += 2 * kStreetEnd;
      if (m.sway_deg > 0)
        m.object->set_position_and_rotation(
            p,
            Quat::angle_axis(m.sway_deg * std::sin(0.05f * static_cast<float>(frame_ + static_cast<int>(i))),
                             Vec3::up()));
      else
        m.object->set_position(p);
    }
  }

  std::vector<Ray> rays;

 private:
  struct Mover {
    GameObject* object;
    Vec3 velocity;
    float sway_deg;  // cars weave a little about Y
  };
  GameObject& object(Vec3 at) {
    GameObject& g = app_->create_object("prop");
    g.set_position(at);
    return g;
  }
  std::unique_ptr<App> app_;
  PhysicsWorld& world_;
  std::vector<Mover> movers_;
  std::vector<GameObject*> people_;
  int frame_ = 0;
};

void BM_PhysicsWorld_StreetRays(benchmark::State& state) {
  const int rays_per_frame = static_cast<int>(state.range(0));
  SceneStreet street;
  // Let the tracking settle: movers become moving colliders on their first frame.
  for (int i = 0; i < 3; ++i) street.advance();
  PhysicsWorld& world = street.world();
  size_t next_ray = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    street.advance();
    for (int r = 0; r < rays_per_frame; ++r) {
      auto h = world.raycast(street.rays[next_ray], kMaxDistance);
      next_ray = (next_ray + 1) % street.rays.size();
      hits += h.has_value();
      benchmark::DoNotOptimize(h);
    }
  }
  state.counters["colliders"] = street.collider_count();
  state.counters["moving"] = street.mover_colliders();
  int64_t rays = static_cast<int64_t>(state.iterations()) * rays_per_frame;
  if (rays == 0) return;  // the frame's work alone
  state.SetItemsProcessed(rays);
  state.counters["per_ray"] = benchmark::Counter(static_cast<double>(rays),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(rays);
}
BENCHMARK(BM_PhysicsWorld_StreetRays)->ArgName("rays_per_frame")->Arg(0)->Arg(1)->Arg(16)->Arg(256);

}  // namespace
