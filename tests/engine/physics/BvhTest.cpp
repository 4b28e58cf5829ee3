/*
 * Checks the bounding volume tree by asking it and a plain loop over the same random colliders the
 * same questions and comparing the answers. The fixture keeps shapes and proxies side by side,
 * indexed by user id, so an insert, move or removal in the tree must be mirrored there before the
 * next comparison. The remaining tests build small trees by hand, where box sizes, ray distances,
 * tree height and rejected input can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Bvh.h"

namespace eng {
namespace {

// User ids start at 0, so 0 cannot stand for "nothing hit".
constexpr uint32_t kNone = 0xffffffffu;

struct Closest {
  uint32_t user = kNone;
  float distance = kInf;
};

// A little street of random colliders, kept by user id, with the tree over them.
class BvhTestWorld : public ::testing::Test {
 protected:
  // The fixed seed makes a failing ray or frame repeatable. Tests draw from this one stream, so an
  // extra draw anywhere changes every shape and ray after it.
  std::mt19937 rng{1234};
  // Entries are not erased on removal, because the index is the user id stored in the tree.
  std::vector<WorldShape> shapes;
  std::vector<int> proxies;  // by user id; -1 once removed
  Bvh bvh;

  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  Vec3 random_point() { return {uniform(-50, 50), uniform(0, 15), uniform(-50, 50)}; }

  WorldShape random_shape(Vec3 at) {
    int kind = static_cast<int>(rng() % 3);
    ShapeDesc d = kind == 0 ? ShapeDesc::box({uniform(0.2f, 6), uniform(0.2f, 10), uniform(0.2f, 6)})
                  : kind == 1
                      ? ShapeDesc::sphere(uniform(0.1f, 2))
                      : ShapeDesc::capsule(uniform(0.2f, 0.6f), uniform(1, 3), static_cast<int>(rng() % 3));
    Pose pose{at, Quat::euler(uniform(-180, 180), uniform(-180, 180), uniform(-180, 180))};
    return to_world(d, pose, {1, 1, 1});
  }

  void add(int count) {
    for (int i = 0; i < count; ++i) {
      uint32_t user = static_cast<uint32_t>(shapes.size());
      shapes.push_back(random_shape(random_point()));
      proxies.push_back(bvh.insert(world_aabb(shapes.back()), user));
    }
  }

  Ray random_ray() {
    Vec3 from{uniform(-60, 60), uniform(0, 40), uniform(-60, 60)};
    Vec3 to = random_point();
    return {from, (to - from).normalized()};
  }

  // Finds the nearest hit the way a real cast would: the tree offers candidates, the exact shape
  // test decides, and the returned distance clips the rest of the ray.
  Closest tree_closest(const Ray& ray, float max_distance) const {
    Closest best;
    best.distance = max_distance;
    bvh.ray_query(ray, max_distance, [&](uint32_t user, int proxy) {
      EXPECT_EQ(bvh.user(proxy), user);
      if (auto h = raycast(shapes[user], ray, best.distance)) {
        // The kNone test admits a first hit lying exactly at max_distance, which is not less than
        // the starting best.distance.
        if (h->distance < best.distance || best.user == kNone) best = {user, h->distance};
      }
      return best.distance;
    });
    return best;
  }

  // Uses the same acceptance rule as tree_closest, so the two can differ only in which of several
  // equally distant colliders they meet first.
  Closest brute_closest(const Ray& ray, float max_distance) const {
    Closest best;
    best.distance = max_distance;
    for (uint32_t i = 0; i < shapes.size(); ++i) {
      if (proxies[i] < 0) continue;
      if (auto h = raycast(shapes[i], ray, best.distance)) {
        if (h->distance < best.distance || best.user == kNone) best = {i, h->distance};
      }
    }
    return best;
  }

  void expect_same_closest_hits(int rays) {
    int hits = 0;
    for (int i = 0; i < rays; ++i) {
      Ray ray = random_ray();
      // Every fourth ray gets a finite reach, so clipping by the caller's limit is tested along
      // with unbounded casts.
      float max_distance = i % 4 == 0 ? uniform(5, 60) : kInf;
      Closest a = tree_closest(ray, max_distance), b = brute_closest(ray, max_distance);
      SCOPED_TRACE("ray " + std::to_string(i));
      ASSERT_EQ(a.user == kNone, b.user == kNone);
      if (a.user == kNone) continue;
      ++hits;
      EXPECT_FLOAT_EQ(a.distance, b.distance);
      // Two colliders hit at the same distance may be reported either way.
      if (a.user != b.user) {
        // Exact equality on purpose: EXPECT_FLOAT_EQ above forgives a few rounding steps, but a
        // different collider is acceptable only on a true tie.
        EXPECT_EQ(a.distance, b.distance);
      }
    }
    // Keeps the comparison from passing on misses alone: of 300 rays, at least 76 must hit.
    EXPECT_GT(hits, rays / 4);
  }

  // The check is one-sided. The tree tests enlarged boxes, so it may report a collider whose tight
  // box misses the probe, but it must report each one whose tight box overlaps, and report it
  // once.
  void expect_box_query_matches_brute_force(int queries) {
    for (int i = 0; i < queries; ++i) {
      Vec3 c = random_point(), e{uniform(0.5f, 8), uniform(0.5f, 8), uniform(0.5f, 8)};
      Aabb probe = Aabb::from_center_extents(c, e);
      std::set<uint32_t> found;
      bvh.query(probe, [&](uint32_t user, int proxy) {
        EXPECT_TRUE(bvh.fat_aabb(proxy).overlaps(probe));
        EXPECT_TRUE(found.insert(user).second) << "visited twice: " << user;
      });
      for (uint32_t u = 0; u < shapes.size(); ++u) {
        if (proxies[u] >= 0 && world_aabb(shapes[u]).overlaps(probe)) {
          EXPECT_TRUE(found.count(u)) << "missed collider " << u;
        }
      }
    }
  }
};

TEST_F(BvhTestWorld, ClosestHitsMatchBruteForceThroughMovesAndRemovals) {
  add(400);
  ASSERT_NO_THROW(bvh.check());
  expect_same_closest_hits(300);
  expect_box_query_matches_brute_force(50);

  // Most colliders drift a little each frame, a few jump across the street.
  int reinserted = 0;
  for (int frame = 0; frame < 20; ++frame) {
    for (uint32_t u = 0; u < shapes.size(); ++u) {
      // Jumps happen on frames 4, 9, 14 and 19, for every seventh collider. Subtracting the centre
      // turns the random point into a displacement that lands exactly on it.
      Vec3 step = frame % 5 == 4 && u % 7 == 0 ? random_point() - shapes[u].center
                                               : Vec3{uniform(-0.1f, 0.1f), 0, uniform(-0.1f, 0.1f)};
      shapes[u].center += step;
      reinserted += bvh.move(proxies[u], world_aabb(shapes[u]), step) ? 1 : 0;
    }
  }
  // Without a single reinsertion the moves would have tested only the enlarged boxes.
  EXPECT_GT(reinserted, 0);
  ASSERT_NO_THROW(bvh.check());
  expect_same_closest_hits(300);

  // Ids 0, 3, ... 399 make 134 removals, the number subtracted in the count below.
  for (uint32_t u = 0; u < shapes.size(); u += 3) {
    bvh.remove(proxies[u]);
    proxies[u] = -1;
  }
  add(60);  // reuses the freed nodes
  EXPECT_EQ(bvh.proxy_count(), 400 - 134 + 60);
  ASSERT_NO_THROW(bvh.check());
  expect_same_closest_hits(300);
  expect_box_query_matches_brute_force(50);

  bvh.rebuild();
  ASSERT_NO_THROW(bvh.check());
  expect_same_closest_hits(200);
}

// Built with margin 0.1 and travel factor 2. A move inside the enlarged box returns false and
// leaves it alone; one that leaves it returns true and builds a new box stretched in the direction
// of the step.
TEST(BvhTest, FatBoxAbsorbsSmallMotionAndStretchesAlongTravel) {
  Bvh bvh(0.1f, 2.0f);
  Aabb tight{{0, 0, 0}, {1, 2, 1}};
  int p = bvh.insert(tight, 7);
  Aabb fat = bvh.fat_aabb(p);
  EXPECT_TRUE(fat.contains(tight.expanded(0.1f)));

  Vec3 nudge{0.05f, 0, 0};
  EXPECT_FALSE(bvh.move(p, {tight.min + nudge, tight.max + nudge}, nudge));
  EXPECT_EQ(bvh.fat_aabb(p).min, fat.min);
  EXPECT_EQ(bvh.fat_aabb(p).max, fat.max);

  Vec3 step{0.5f, 0, 0};
  Aabb moved{tight.min + step, tight.max + step};
  EXPECT_TRUE(bvh.move(p, moved, step));
  const Aabb& f = bvh.fat_aabb(p);
  EXPECT_TRUE(f.contains(moved));
  // Worked through: 1 + 0.5 of step + 0.1 margin + 2 * 0.5 prediction = 2.6, while the rear edge
  // is only 0.5 - 0.1 = 0.4.
  EXPECT_NEAR(f.max.x, moved.max.x + 0.1f + 2 * 0.5f, 1e-5f);  // stretched ahead
  EXPECT_NEAR(f.min.x, moved.min.x - 0.1f, 1e-5f);             // not behind
  EXPECT_EQ(bvh.user(p), 7u);

  // Came to rest: the long predicted box is shrunk back instead of kept forever.
  EXPECT_TRUE(bvh.move(p, moved, {}));
  EXPECT_NEAR(bvh.fat_aabb(p).max.x, moved.max.x + 0.1f, 1e-5f);
  // The same resting box again changes nothing, so an object at rest is not reinserted every
  // frame.
  EXPECT_FALSE(bvh.move(p, moved, {}));
  ASSERT_NO_THROW(bvh.check());
}

TEST(BvhTest, StaysShallowWhenFilledInOrder) {
  // Colliders inserted along a street in order are the worst case for a naive tree.
  Bvh bvh;
  std::vector<int> ids;
  for (int i = 0; i < 1024; ++i) {
    float x = static_cast<float>(i) * 2;
    ids.push_back(bvh.insert({{x, 0, 0}, {x + 1, 1, 1}}, static_cast<uint32_t>(i)));
  }
  ASSERT_NO_THROW(bvh.check());
  EXPECT_LE(bvh.height(), 15);  // a perfect tree has 10 levels
  // Leaves 512 boxes, for which a perfect tree has 9 levels; removal has to keep the tree balanced
  // as well as insertion.
  for (int i = 0; i < 1024; i += 2) bvh.remove(ids[i]);
  ASSERT_NO_THROW(bvh.check());
  EXPECT_LE(bvh.height(), 14);
  for (int i = 1; i < 1024; i += 2) bvh.remove(ids[i]);
  EXPECT_EQ(bvh.proxy_count(), 0);
  EXPECT_EQ(bvh.height(), 0);
  ASSERT_NO_THROW(bvh.check());
}

TEST(BvhTest, VisitorClipsAndStopsTheRay) {
  // A row of boxes along +X, one every 3 units.
  Bvh bvh(0.0f);
  for (int i = 0; i < 20; ++i) {
    float x = 3.0f * static_cast<float>(i);
    bvh.insert({{x, -1, -1}, {x + 1, 1, 1}}, static_cast<uint32_t>(i));
  }
  Ray ray{{-5, 0, 0}, {1, 0, 0}};
  // Collects user ids in visiting order. What the answer callback returns becomes the ray's new
  // reach: the same value goes on, a smaller one clips, a negative one stops.
  auto visits = [&](float max_distance, auto&& answer) {
    std::vector<uint32_t> seen;
    bvh.ray_query(ray, max_distance, [&](uint32_t user, int) {
      seen.push_back(user);
      return answer(user, max_distance);
    });
    return seen;
  };
  auto keep_going = [](uint32_t, float max_distance) { return max_distance; };
  EXPECT_EQ(visits(kInf, keep_going).size(), 20u);
  EXPECT_EQ(visits(5 + 3 * 4, keep_going).size(), 5u);  // box 4 entered exactly at the limit
  EXPECT_EQ(visits(kInf, [](uint32_t, float) { return -1.0f; }).size(), 1u);
  // Clipping at the first box's entry leaves nothing farther to visit; near-first order finds it first.
  auto closest = visits(kInf, [](uint32_t user, float) { return 5.0f + 3.0f * static_cast<float>(user); });
  ASSERT_FALSE(closest.empty());
  EXPECT_EQ(closest.front(), 0u);
  EXPECT_EQ(closest.size(), 1u);
  // A ray without direction must visit nothing, not even with unlimited reach.
  Ray nowhere{{-5, 0, 0}, {0, 0, 0}};
  int count = 0;
  bvh.ray_query(nowhere, kInf, [&](uint32_t, int) { return static_cast<float>(++count); });
  EXPECT_EQ(count, 0);

  std::vector<uint32_t> found;
  // The probe spans x from 2.5 to 6.5, touching box 1 (3 to 4) and box 2 (6 to 7) but not box 0
  // (ends at 1) or box 3 (starts at 9). Compared as a set, since the visiting order is not
  // promised.
  bvh.query(Aabb{{2.5f, 0, 0}, {6.5f, 0.5f, 0.5f}}, [&](uint32_t user, int) {
    found.push_back(user);
    return true;
  });
  EXPECT_EQ(std::set<uint32_t>(found.begin(), found.end()), (std::set<uint32_t>{1, 2}));
}

TEST(BvhTest, BadProxiesAndBoxesAreRejected) {
  Bvh bvh;
  int p = bvh.insert({{0, 0, 0}, {1, 1, 1}}, 1);
  bvh.remove(p);
  // Caught by hand rather than with EXPECT_THROW so that the message can be checked too.
  try {
    bvh.remove(p);
    FAIL() << "second remove accepted";
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), "Bvh::remove: proxy " + std::to_string(p) + " is not a live proxy");
  }
  EXPECT_THROW(bvh.move(-1, {{0, 0, 0}, {1, 1, 1}}, {}), std::out_of_range);
  EXPECT_THROW(bvh.insert({{0, 0, 0}, {-1, 1, 1}}, 2), std::invalid_argument);
  EXPECT_THROW(bvh.insert({{0, 0, 0}, {NAN, 1, 1}}, 2), std::invalid_argument);
  EXPECT_THROW(Bvh(-0.1f), std::invalid_argument);
  int q = bvh.insert({{0, 0, 0}, {1, 1, 1}}, 3);
  // An internal node is not a proxy even though its index is in range.
  int r = bvh.insert({{5, 0, 0}, {6, 1, 1}}, 4);
  // Two leaves and the parent joining them make three nodes, so the index that is neither q nor r
  // is the parent.
  for (int i = 0; i < 3; ++i) {
    if (i != q && i != r) {
      EXPECT_FALSE(bvh.is_proxy(i));
    }
  }
  EXPECT_THROW(bvh.move(q, {{0, 0, 0}, {1, 1, 1}}, {NAN, 0, 0}), std::invalid_argument);
  // The rejected calls above must leave the tree consistent, not half changed.
  ASSERT_NO_THROW(bvh.check());
}

}  // namespace
}  // namespace eng
