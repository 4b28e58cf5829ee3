/*
 * Each frame runs in a fixed order: decide, test the ground, turn toward the target, choose the
 * pose and direction, then move. The decision is kept in targetPosition, timethink and state until
 * the countdown runs out. Turning goes on in both states, while only state 0 gives the body a
 * horizontal movement.
 */
#include "game/characters/walkers/Enemy_1.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

namespace {

// Normalised linear interpolation, the short way round.
Quat wanderer_nlerp(Quat a, Quat b, float t) {
  // A quaternion and its negative are the same rotation. A negative dot product means the blend
  // would take the long arc, so b is negated first.
  if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  return q.normalized();
}

}  // namespace

void Enemy_1::on_create() {
  // A reference already set in the scene is kept; only an empty one is filled from this object.
  if (!Myself) Myself = &game_object();
  if (!characterController) characterController = game_object().get_component<CharacterController>();
}

bool Enemy_1::GroundChecking() {
  Collider* body = game_object().get_component<Collider>();
  // Without a collider there are no bounds to cast from, and the answer is no before the
  // controller is even asked.
  if (!body) return false;
  if (CharacterController* cc = characterController.get(); cc && cc->is_grounded()) return true;
  // Down from the middle of its body: the ray starts inside its own collider, which does not count.
  const Vec3 centre = body->bounds().center();
  // All hits are walked, because the nearest may be the wanderer's own collider; one hit on any
  // other object is enough.
  for (const RaycastHit& hit :
       app().system<PhysicsWorld>().raycast_all(Ray{centre, Vec3(0, -1, 0)}, DistanceToGround + 0.1f))
    if (hit.collider && &hit.collider->game_object() != &game_object()) return true;
  return false;
}

void Enemy_1::update() {
  GameObject* self = Myself.get();
  if (!self) return;
  const float dt = time().delta;
  // The countdown is in frames, not seconds, so decisions come faster at a higher frame rate. A
  // draw of 100 brings the next decision 101 updates later.
  if (timethink <= 0) {
    targetPosition = {static_cast<float>(random().range(-200, 200)), 0,
                      static_cast<float>(random().range(-200, 200))};
    timethink = random().range(100, 500);
    state = random().range(0, 2);
  } else {
    timethink -= 1;
  }
  isGrounded = GroundChecking();

  // Taking the body's own height keeps the direction level, so the wanderer does not tilt toward a
  // target above or below it.
  targetPosition.y = self->position().y;
  const Vec3 to_target = (targetPosition - self->position()).normalized();
  if (to_target.length() > 0) {
    const Quat facing = Quat::look_rotation(to_target);
    // A 0.02 s frame gives 0.02 * 5 = 0.1, a tenth of the remaining turn. From 0.2 s upward the
    // clamp holds the factor at 1, so a long frame cannot overshoot.
    self->set_rotation(wanderer_nlerp(self->rotation(), facing, std::clamp(dt * kTurnRate, 0.0f, 1.0f)));
  }
  Animation* clips = self->get_component<Animation>();
  if (state == 0) {
    if (clips) clips->cross_fade(RunPose, kPoseFade);
    moveDirection = lerp(moveDirection, to_target, std::clamp(dt * Slip, 0.0f, 1.0f));
  } else {
    if (clips) clips->cross_fade(IdlePose, kPoseFade);
    moveDirection = {};
  }
  // Written after the blend or the reset above, since both of them also change y.
  moveDirection.y = fallvelocity;
  if (CharacterController* cc = characterController.get()) cc->move(moveDirection * Speed * dt);
  // Added after the move, so the speed gained in this frame first counts in the next one.
  if (!isGrounded) fallvelocity += GravityMult * kGravity * dt;
}

void Enemy_1::describe(ClassBuilder<Enemy_1>& c) {
  c.field("GravityMult", &Enemy_1::GravityMult)
      .field("Slip", &Enemy_1::Slip)
      .field("fallvelocity", &Enemy_1::fallvelocity)
      .field("moveDirection", &Enemy_1::moveDirection)
      .field("Myself", &Enemy_1::Myself)
      .field("Speed", &Enemy_1::Speed)
      .field("footstepSound", &Enemy_1::footstepSound)
      .field("targetPosition", &Enemy_1::targetPosition)
      .field("timethink", &Enemy_1::timethink)
      .field("RunPose", &Enemy_1::RunPose)
      .field("IdlePose", &Enemy_1::IdlePose)
      .field("state", &Enemy_1::state)
      .field("characterController", &Enemy_1::characterController)
      .field("DistanceToGround", &Enemy_1::DistanceToGround)
      .field("isGrounded", &Enemy_1::isGrounded)
      .op("GroundChecking", &Enemy_1::GroundChecking);
}

}  // namespace game
