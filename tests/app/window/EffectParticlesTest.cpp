// The bullet camera's effects as particles: blood is a spray of round droplets that spreads,
// falls and fades away; the bullet's wake winds round its path behind it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/window/EffectParticles.h"

namespace {

using app::EffectMoment;
using app::Particle;
using eng::Vec3;

EffectMoment fx_moment(const char* kind, float age, float normalized) {
  EffectMoment m;
  m.kind = kind;
  m.origin = {0, 1, 0};
  m.color = eng::Color(0.6f, 0, 0, 1);
  m.size = 1;
  m.age = age;
  m.normalized = normalized;
  m.seed = 7;
  return m;
}

float fx_spread(const std::vector<Particle>& ps, Vec3 from) {
  float far = 0;
  for (const Particle& p : ps) far = std::max(far, (p.position - from).length());
  return far;
}

float fx_alpha(const std::vector<Particle>& ps) {
  float a = 0;
  for (const Particle& p : ps) a += p.color.a;
  return a;
}

TEST(EffectParticles, BloodIsASprayOfRoundDropletsThatSpreadsAndFades) {
  const Vec3 origin{0, 1, 0};
  auto start = app::effect_particles(fx_moment("blood", 0.05f, 0.05f));
  auto later = app::effect_particles(fx_moment("blood", 0.5f, 0.45f));
  auto end = app::effect_particles(fx_moment("blood", 1.2f, 1.0f));
  ASSERT_GE(start.size(), 30u);
  for (const Particle& p : start) EXPECT_TRUE(p.round) << "a cube in the spray";
  EXPECT_GT(fx_spread(later, origin), 2 * fx_spread(start, origin));
  EXPECT_LT(fx_alpha(later), fx_alpha(start));
  EXPECT_LT(fx_alpha(end), 0.01f) << "the spray is gone at the end of the effect";
  // The droplets fall: their middle sinks below the wound.
  float y = 0;
  for (const Particle& p : later) y += p.position.y;
  EXPECT_LT(y / static_cast<float>(later.size()), origin.y);
}

TEST(EffectParticles, TheWakeWindsRoundThePathBehindTheBulletAndFadesTowardItsTail) {
  EffectMoment m = fx_moment("trail", 0.3f, 0.5f);
  m.origin = {0, 0, 0};
  auto ps = app::effect_particles(m);
  ASSERT_GE(ps.size(), 20u);
  int behind = 0, off_axis = 0;
  for (const Particle& p : ps) {
    behind += p.position.z < 0.01f;
    off_axis += std::hypot(p.position.x, p.position.y) > 0.005f;
  }
  EXPECT_EQ(behind, static_cast<int>(ps.size())) << "the wake lies behind the bullet's nose";
  EXPECT_EQ(off_axis, static_cast<int>(ps.size())) << "a spiral, not a straight streak";
  // Points of the spiral lie on both sides of the path.
  bool left = false, right = false;
  for (const Particle& p : ps) (p.position.x < 0 ? left : right) = true;
  EXPECT_TRUE(left && right);
  // The particles near the nose are more opaque than those at the tail.
  const Particle* nearest = &ps[0];
  const Particle* farthest = &ps[0];
  for (const Particle& p : ps) {
    if (p.position.z > nearest->position.z) nearest = &p;
    if (p.position.z < farthest->position.z) farthest = &p;
  }
  EXPECT_GT(nearest->color.a, farthest->color.a);
}

}  // namespace
