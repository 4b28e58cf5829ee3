// The particles an effect shows at a moment of its life, by words in its kind: "muzzle"/"flash"
// bursts forward, "blood" sprays and falls, "explo"/"blast"/"fire" swells and darkens into smoke,
// "smoke"/"dust" puffs rise, "trail" winds a spiral wake behind its object; any other kind gives sparks in
// the effect's colour. Deterministic for a seed, so a frame can be drawn again alike.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace app {

struct Particle {
  eng::Vec3 position;
  float size = 0.1f;  // edge of the little cube drawn, or the droplet's diameter
  eng::Color color;
  bool round = false;  // a droplet or puff, drawn as a ball rather than a cube
};

struct EffectMoment {
  std::string_view kind;
  eng::Vec3 origin;
  eng::Quat rotation;  // the effect's forward is where a muzzle flash points
  eng::Color color;
  float size = 1;
  float age = 0;         // seconds since it started
  float normalized = 0;  // age over duration, 0..1
  uint32_t seed = 0;
};

std::vector<Particle> effect_particles(const EffectMoment& m);

}  // namespace app
