/*
 * Adds a fading random offset to the camera each frame, after first removing the previous one, so
 * the jolts never add up.
 */
#include "game/mission/cameras/CameraShake.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void CameraShake::on_enable() { remaining_ = duration; }

void CameraShake::on_disable() {
  game_object().set_local_position(game_object().local_position() - applied_);
  applied_ = {};
  remaining_ = 0;
}

void CameraShake::late_update() {
  GameObject& cam = game_object();
  Vec3 rest = cam.local_position() - applied_;
  remaining_ -= time().unscaled_delta;
  if (remaining_ <= 0) {
    // Cleared before switching off, because on_disable subtracts applied_ again.
    applied_ = {};
    cam.set_local_position(rest);
    set_enabled(false);
    return;
  }
  // Fades linearly: with 0.25 of 0.5 seconds left, 0.1 becomes 0.05.
  float k = amount * remaining_ / duration;
  applied_ = Vec3{random().range(-k, k), random().range(-k, k), random().range(-k, k)};
  cam.set_local_position(rest + applied_);
}

void CameraShake::describe(ClassBuilder<CameraShake>& c) {
  c.field("amount", &CameraShake::amount).field("duration", &CameraShake::duration);
}

}  // namespace game
