// Shot ray casts in a street of 200 colliders, 60 of them moving every frame: our tree with exact
// shape tests against Bullet's collision world and against testing every collider. Each frame
// moves the movers and then casts the frame's rays; the reported time per ray includes that update
// spread over the frame's rays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/StreetSetup.h"
#include "engine/physics/Bvh.h"
#include "engine/physics/Shapes.h"

#ifdef SNIPER_HAVE_BULLET
#include <btBulletCollisionCommon.h>
#endif

namespace {

using eng::Bvh;
using eng::Pose;
using eng::Quat;
using eng::Ray;
using eng::ShapeDesc;
using eng::ShapeKind;
using eng::Vec3;
using eng::WorldShape;

struct StreetPart {
  ShapeDesc shape;
  Pose pose;
  Vec3 scale{1, 1, 1};
  Vec3 velocity{};     // movers only
  float sway_deg = 0;  // cars weave a little about Y
};

struct Hit {
  int collider = -1;
  float distance = kMaxDistance;
};

// Buildings down both sides, parked and driving cars, people (a capsule body and a box head)
// standing or walking on the pavements, lamp globes and tree crowns; a sniper on a tower.
class Street {
 public:
  Street() {
    std::mt19937 rng(42);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto add = [&](const StreetPart& c, bool moving) {
      if (moving) movers.push_back(static_cast<int>(colliders.size()));
      colliders.push_back(c);
    };
    for (int side = -1; side <= 1; side += 2) {
      for (int i = 0; i < 20; ++i) {
        float w = uniform(8, 14), h = uniform(10, 40), d = 9.5f;
        Vec3 at{side * (12 + w / 2), h / 2, -kStreetEnd + 5 + 10.0f * static_cast<float>(i)};
        // Half the buildings are unit boxes stretched by scale, as imported meshes often are.
        StreetPart c = i % 2 ? StreetPart{ShapeDesc::box({w, h, d}), {at, {}}}
                             : StreetPart{ShapeDesc::box({1, 1, 1}), {at, {}}, {w, h, d}};
        add(c, false);
      }
    }
    for (int i = 0; i < 20; ++i) {
      bool driving = i < 10;
      float lane = driving ? (i % 2 ? 3.5f : -3.5f) : (i % 2 ? 8.0f : -8.0f);
      StreetPart car{ShapeDesc::box({2, 1.5f, 4.5f}, {0, 0.75f, 0}), {{lane, 0, uniform(-95, 95)}, {}}};
      if (driving) {
        car.velocity = {0, 0, (lane > 0 ? 1.0f : -1.0f) * uniform(8, 12)};
        car.sway_deg = uniform(2, 6);
      } else {
        car.pose.rotation = Quat::angle_axis(uniform(-10, 10), Vec3::up());
      }
      add(car, driving);
    }
    for (int i = 0; i < 50; ++i) {
      bool walking = i < 25;
      float x = (i % 2 ? 1.0f : -1.0f) * uniform(9.5f, 11.5f);
      Vec3 feet{x, 0, uniform(-95, 95)};
      Vec3 v = walking ? Vec3{0, 0, uniform(-1.8f, 1.8f)} : Vec3{};
      StreetPart body{ShapeDesc::capsule(0.3f, 1.7f, 1, {0, 0.85f, 0}), {feet, {}}, {1, 1, 1}, v};
      StreetPart head{ShapeDesc::box({0.25f, 0.25f, 0.25f}, {0, 1.83f, 0}), {feet, {}}, {1, 1, 1}, v};
      add(body, walking);
      add(head, walking);
    }
    for (int i = 0; i < 40; ++i) {
      float x = i % 2 ? 10.8f : -10.8f;
      float z = -kStreetEnd + 5 * static_cast<float>(i);
      add(i % 4 < 2 ? StreetPart{ShapeDesc::sphere(0.3f), {{x, 5, z}, {}}}
                    : StreetPart{ShapeDesc::sphere(1), {{x * 1.05f, 4, z}, {}}, {1.6f, 1.2f, 1.6f}},
          false);
    }

    // Aim at people, cars, facades and the open road (the ground is not a collider, so those miss).
    Vec3 vantage{25, 60, -125};
    for (int i = 0; i < kRaySetSize; ++i) {
      Vec3 target;
      switch (i % 4) {
        case 0:
        case 1: {
          const StreetPart& c = colliders[40 + 20 + 2 * (rng() % 50)];
          target = c.pose.position + Vec3{uniform(-0.4f, 0.4f), uniform(0.2f, 2), uniform(-0.4f, 0.4f)};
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

  // Advances every mover by one frame; walkers and cars leaving the street re-enter at the other
  // end, which exercises large moves in the trees too.
  void advance() {
    ++frame_;
    for (int i : movers) {
      StreetPart& c = colliders[i];
      Vec3 p = c.pose.position + c.velocity * kFrameSeconds;
      if (p.z > kStreetEnd) p.z -= 2 * kStreetEnd;
      if (p.z < -kStreetEnd) p.z += 2 * kStreetEnd;
      displacement[i] = p - c.pose.position;
      c.pose.position = p;
      if (c.sway_deg > 0)
        c.pose.rotation =
            Quat::angle_axis(c.sway_deg * std::sin(0.05f * static_cast<float>(frame_ + i)), Vec3::up());
    }
  }

  std::vector<StreetPart> colliders;
  std::vector<int> movers;
  std::vector<Ray> rays;
  std::vector<Vec3> displacement = std::vector<Vec3>(200);

 private:
  int frame_ = 0;
};

WorldShape world_of(const StreetPart& c) { return eng::to_world(c.shape, c.pose, c.scale); }

class OurWorld {
 public:
  explicit OurWorld(const Street& street) {
    for (const StreetPart& c : street.colliders) {
      shapes_.push_back(world_of(c));
      proxies_.push_back(
          tree_.insert(eng::world_aabb(shapes_.back()), static_cast<uint32_t>(proxies_.size())));
    }
    tree_.rebuild();  // the level's colliders arrive all at once
  }

  void update(const Street& street) {
    for (int i : street.movers) {
      shapes_[i] = world_of(street.colliders[i]);
      tree_.move(proxies_[i], eng::world_aabb(shapes_[i]), street.displacement[i]);
    }
  }

  Hit cast(const Ray& ray) const {
    Hit best;
    tree_.ray_query(ray, kMaxDistance, [&](uint32_t user, int) {
      if (auto h = eng::raycast(shapes_[user], ray, best.distance))
        best = {static_cast<int>(user), h->distance};
      return best.distance;
    });
    return best;
  }

 private:
  std::vector<WorldShape> shapes_;
  std::vector<int> proxies_;
  Bvh tree_;
};

class BruteWorld {
 public:
  explicit BruteWorld(const Street& street) {
    for (const StreetPart& c : street.colliders) shapes_.push_back(world_of(c));
  }
  void update(const Street& street) {
    for (int i : street.movers) shapes_[i] = world_of(street.colliders[i]);
  }
  Hit cast(const Ray& ray) const {
    Hit best;
    for (size_t i = 0; i < shapes_.size(); ++i)
      if (auto h = eng::raycast(shapes_[i], ray, best.distance)) best = {static_cast<int>(i), h->distance};
    return best;
  }

 private:
  std::vector<WorldShape> shapes_;
};

#ifdef SNIPER_HAVE_BULLET
btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }

class BulletWorld {
 public:
  explicit BulletWorld(const Street& street)
      : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {
    for (size_t i = 0; i < street.colliders.size(); ++i) {
      const StreetPart& c = street.colliders[i];
      WorldShape w = world_of(c);  // same scale rules as ours, resolved once
      std::unique_ptr<btCollisionShape> shape;
      switch (w.kind) {
        case ShapeKind::Box:
          shape = std::make_unique<btBoxShape>(bt(w.half));
          break;
        case ShapeKind::Sphere:
          shape = std::make_unique<btSphereShape>(w.radius);
          break;
        case ShapeKind::Capsule:
          if (c.shape.axis == 0)
            shape = std::make_unique<btCapsuleShapeX>(w.radius, 2 * w.half_length);
          else if (c.shape.axis == 1)
            shape = std::make_unique<btCapsuleShape>(w.radius, 2 * w.half_length);
          else
            shape = std::make_unique<btCapsuleShapeZ>(w.radius, 2 * w.half_length);
          break;
      }
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape.get());
      object->setWorldTransform(transform_of(c));
      object->setUserIndex(static_cast<int>(i));
      shapes_.push_back(std::move(shape));
      objects_.push_back(std::move(object));
    }
    std::vector<bool> moving(street.colliders.size(), false);
    for (int i : street.movers) moving[i] = true;
    for (size_t i = 0; i < objects_.size(); ++i) {
      if (moving[i]) {
        world_.addCollisionObject(objects_[i].get());
      } else {
        objects_[i]->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world_.addCollisionObject(objects_[i].get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      }
    }
    // Let the broad phase settle the static colliders into its fixed tree, as a running world does.
    for (int i = 0; i < 4; ++i) world_.performDiscreteCollisionDetection();
  }

  void update(const Street& street) {
    for (int i : street.movers) {
      objects_[i]->setWorldTransform(transform_of(street.colliders[i]));
      world_.updateSingleAabb(objects_[i].get());
    }
  }

  Hit cast(const Ray& ray) const {
    btVector3 from = bt(ray.origin), to = bt(ray.origin + ray.direction * kMaxDistance);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    world_.rayTest(from, to, result);
    if (!result.hasHit()) return {};
    return {result.m_collisionObject->getUserIndex(), result.m_closestHitFraction * kMaxDistance};
  }

 private:
  static btTransform transform_of(const StreetPart& c) {
    WorldShape w = world_of(c);
    Quat q = c.pose.rotation.normalized();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), bt(w.center));
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
};
#endif

// Rays whose closest collider or distance differ between two worlds over a few hundred frames,
// distances compared relative to their length. Bullet's iterative convex cast stops within about
// 3e-4 of the distance and reports hits on rays passing up to a centimetre outside a shape; those
// grazing false hits and near ties it settles the other way are what remains against ours.
template <class A, class B>
int disagreements(float relative_tolerance) {
  Street street;
  A a(street);
  B b(street);
  int count = 0;
  for (int frame = 0; frame < 300; ++frame) {
    street.advance();
    a.update(street);
    b.update(street);
    if (frame % 30 != 0) continue;
    for (const Ray& ray : street.rays) {
      Hit ha = a.cast(ray), hb = b.cast(ray);
      bool same = ha.collider == hb.collider &&
                  std::fabs(ha.distance - hb.distance) <= relative_tolerance * ha.distance;
      if (!same) ++count;
    }
  }
  return count;
}

template <class World>
void run_frames(benchmark::State& state) {
  const int rays_per_frame = static_cast<int>(state.range(0));
  Street street;
  World world(street);
  size_t next_ray = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    street.advance();
    world.update(street);
    for (int r = 0; r < rays_per_frame; ++r) {
      Hit h = world.cast(street.rays[next_ray]);
      next_ray = (next_ray + 1) % street.rays.size();
      hits += h.collider >= 0;
      benchmark::DoNotOptimize(h);
    }
  }
  int64_t rays = static_cast<int64_t>(state.iterations()) * rays_per_frame;
  if (rays == 0) return;  // the frame update alone
  state.SetItemsProcessed(rays);
  state.counters["per_ray"] = benchmark::Counter(static_cast<double>(rays),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(rays);
}

// The agreement checks run once per process; the benchmark calls each function several times.
void BM_ShotRays_Ours(benchmark::State& state) {
  static const int disagree = disagreements<OurWorld, BruteWorld>(0.0f);
  state.counters["disagree_brute"] = disagree;
  run_frames<OurWorld>(state);
}

void BM_ShotRays_BruteForce(benchmark::State& state) { run_frames<BruteWorld>(state); }

#ifdef SNIPER_HAVE_BULLET
void BM_ShotRays_Bullet(benchmark::State& state) {
  static const int disagree = disagreements<BulletWorld, OurWorld>(5e-4f);
  state.counters["disagree_ours"] = disagree;
  run_frames<BulletWorld>(state);
}
#endif

// 0 rays shows the movers' update alone, 1 ray per frame is a shot, 256 a burst of AI line-of-sight
// checks on top.
void rays_per_frame(benchmark::internal::Benchmark* b) {
  b->ArgName("rays_per_frame")->Arg(0)->Arg(1)->Arg(16)->Arg(256);
}

BENCHMARK(BM_ShotRays_Ours)->Apply(rays_per_frame);
#ifdef SNIPER_HAVE_BULLET
BENCHMARK(BM_ShotRays_Bullet)->Apply(rays_per_frame);
#endif
BENCHMARK(BM_ShotRays_BruteForce)->Apply(rays_per_frame);

}  // namespace
