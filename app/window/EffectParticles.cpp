/*
 * Computes an effect's particles afresh from one EffectMoment, keeping nothing between calls.
 * Words in the lowercased kind pick the branch, and random traits come from a generator seeded by
 * the moment's seed. Time enters only through age and normalized, so a particle keeps its traits
 * from frame to frame as long as the number and order of draws do not depend on time.
 */
#include "app/window/EffectParticles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace app {

using eng::Color;
using eng::Vec3;

namespace {

// A small hash-based generator: the same seed gives the same particles every frame.
struct Hash {
  // Must not be 0: the shifts and xors in next would then return 0 forever.
  uint32_t state;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The low 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(state & 0xffffff) / static_cast<float>(0x1000000);
  }
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }
  Vec3 direction() {
    // An even z with an even angle spreads directions evenly over the sphere; the max keeps
    // rounding from handing sqrt a negative number.
    float z = range(-1, 1), a = range(0, 2 * eng::kPi), r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
  }
};

Color mix(Color a, Color b, float t) {
  return {eng::lerp(a.r, b.r, t), eng::lerp(a.g, b.g, t), eng::lerp(a.b, b.b, t), eng::lerp(a.a, b.a, t)};
}

bool kind_has(std::string_view s, const char* w) { return s.find(w) != std::string_view::npos; }

}  // namespace

std::vector<Particle> effect_particles(const EffectMoment& m) {
  std::vector<Particle> out;
  std::string kind(m.kind);
  for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Hash h{m.seed * 2654435761u + 12345u};
  float n = std::clamp(m.normalized, 0.0f, 1.0f);
  float fade = 1 - n;
  Vec3 forward = m.rotation * Vec3::forward();
  // The first match wins, so a kind holding both "muzzle" and "fire" gets the muzzle look, not the
  // explosion.
  if (kind_has(kind, "muzzle") || kind_has(kind, "flash")) {
    for (int i = 0; i < 12; ++i) {
      // The random part is at most 0.3 of the forward part, which keeps the sparks in a cone of
      // about 17 degrees around forward.
      Vec3 d = (forward * 2.0f + h.direction() * 0.6f).normalized();
      float reach = h.range(0.1f, 0.6f) * m.size * (0.3f + n);
      Color c = mix(Color(1, 0.95f, 0.6f, 1), Color(1, 0.5f, 0.1f, 0), n);
      out.push_back({m.origin + d * reach, h.range(0.04f, 0.12f) * m.size * fade + 0.01f, c});
    }
  } else if (kind_has(kind, "blood")) {
    // A spray of droplets thrown out of the wound along the shot, falling and thinning out, with
    // a finer mist that hangs a moment and fades first.
    Color base = m.color == Color::white() ? Color(0.6f, 0.02f, 0.02f, 1) : m.color;
    // Movement follows the age while colour, size and fading follow the normalized time, so a
    // longer effect lets droplets fall further.
    float t = m.age;
    for (int i = 0; i < 48; ++i) {
      bool mist = i >= 34;
      Vec3 v = (h.direction() * (mist ? 1.0f : 0.55f) + forward) * h.range(0.8f, 3.2f) * m.size;
      // Slows the mist: t / (1 + 4t) never reaches 0.25, however long it hangs, while droplets
      // keep their speed.
      float drag = mist ? 1.0f / (1.0f + 4.0f * t) : 1.0f;
      Vec3 p = m.origin + v * (t * drag) + Vec3{0, (mist ? -0.8f : -4.9f) * t * t, 0};
      Color c = mix(base, Color(base.r * 0.45f, base.g * 0.3f, base.b * 0.3f, base.a), n);
      // Mist is gone at n of about 0.56; droplets last to the end, at a quarter of their alpha
      // halfway.
      float life = mist ? std::max(0.0f, 1 - 1.8f * n) : fade * fade;
      c.a *= life * (mist ? 0.45f : 1.0f);
      float grow = mist ? 1 + 2.5f * n : 1 - 0.4f * n;
      out.push_back({p, h.range(0.015f, 0.045f) * m.size * grow * (mist ? 2.0f : 1.0f), c, true});
    }
  } else if (kind_has(kind, "explo") || kind_has(kind, "blast") || kind_has(kind, "fire")) {
    for (int i = 0; i < 36; ++i) {
      Vec3 d = h.direction();
      // Folds directions upward, y from 0.2 to 1 before scaling, so nothing is thrown below the
      // origin.
      d.y = std::fabs(d.y) * 0.8f + 0.2f;
      // The square root makes the burst quick at first: half of the full reach comes at n = 0.2.
      float r = h.range(0.5f, 3.0f) * m.size * std::sqrt(n + 0.05f);
      Vec3 p = m.origin + d * r + Vec3{0, 2.0f * m.size * n * n, 0};
      Color hot(1, 0.85f, 0.3f, 1), warm(0.95f, 0.35f, 0.05f, 0.9f), smoke(0.25f, 0.24f, 0.23f, 0);
      // Both blends meet at warm when n is 0.35, so the colour does not jump; smoke's zero alpha
      // ends the fade.
      Color c = n < 0.35f ? mix(hot, warm, n / 0.35f) : mix(warm, smoke, (n - 0.35f) / 0.65f);
      out.push_back({p, h.range(0.3f, 0.8f) * m.size * (0.5f + n), c});
    }
  } else if (kind_has(kind, "smoke") || kind_has(kind, "dust")) {
    for (int i = 0; i < 16; ++i) {
      // Wraps round: n 0.7 with a draw of 0.5 gives stage 0.2.
      float t = std::fmod(n + h.next(), 1.0f);  // puffs at every stage of their rise
      Vec3 drift = h.direction() * 0.4f;
      drift.y = std::fabs(drift.y);
      Vec3 p = m.origin + (drift + Vec3{0, 1.5f, 0}) * (t * m.size);
      // White counts as no colour chosen and becomes translucent grey.
      Color base = m.color == Color::white() ? Color(0.55f, 0.55f, 0.55f, 0.6f) : m.color;
      out.push_back(
          {p, (0.2f + 0.6f * t) * m.size, Color(base.r, base.g, base.b, base.a * (1 - t) * fade + 0.01f)});
    }
  } else if (kind_has(kind, "trail")) {
    // The wake of a spinning bullet: two strands wound round its path, widening and fading toward
    // the tail, turning as the bullet spins.
    Vec3 side = (m.rotation * Vec3::right()).normalized();
    Vec3 up = (m.rotation * Vec3::up()).normalized();
    constexpr int kPerStrand = 28;
    for (int strand = 0; strand < 2; ++strand) {
      for (int i = 0; i < kPerStrand; ++i) {
        float k = static_cast<float>(i) / kPerStrand;
        // Five turns along the wake, with the second strand half a turn from the first. No random
        // draws here, so the strands stay smooth.
        float turn = k * 5.0f * 2 * eng::kPi + m.age * 18.0f + static_cast<float>(strand) * eng::kPi;
        float radius = (0.02f + 0.12f * k) * m.size;
        Vec3 p = m.origin - forward * (k * 3.0f * m.size) + side * (radius * std::cos(turn)) +
                 up * (radius * std::sin(turn));
        Color c = m.color;
        c.a *= (1 - k) * (1 - k) * 0.75f;
        out.push_back({p, (0.018f + 0.03f * k) * m.size, c, true});
      }
    }
  } else {
    // Any other kind gets a plain puff that starts at the origin and spreads as its colour fades.
    for (int i = 0; i < 12; ++i) {
      Vec3 p = m.origin + h.direction() * h.range(0.1f, 0.8f) * m.size * n;
      Color c = m.color;
      c.a *= fade;
      out.push_back({p, 0.05f * m.size, c});
    }
  }
  return out;
}

}  // namespace app
