/*
 * Gathers drag input and scope noise into target angles, eases the shown angles toward them, and
 * writes the result as yaw and pitch onto the view object in update(). The same step measures how
 * far the camera turned and moved since the last frame, which the gun's sway uses. fixed_update()
 * handles the camera's own local pose: head bob plus a forced rotation that fades to zero. Aim,
 * Stun, Holdbreath and CameraForceRotation just store values for the next step. on_create() has to
 * run first, because it records the rest poses that both steps build on.
 */
#include "game/mission/rifle/FPSController.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"
#include "game/rules/mission_briefing_script.h"

namespace game {

using namespace eng;

namespace {

// Goes through delta_angle per axis, because plain subtraction would report a turn from 359 to 1
// degrees as -358.
Vec3 euler_delta(Vec3 from, Vec3 to) {
  return {delta_angle(from.x, to.x), delta_angle(from.y, to.y), delta_angle(from.z, to.z)};
}

}  // namespace

// At most one turn is added or removed, so 370 becomes 10, while 800 becomes 440 and is then cut
// to max. min must not exceed max, or std::clamp is undefined.
float FPSController::clamp_angle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void FPSController::on_create() {
  statics(app()).instance = this;
  if (!FPSCamera) FPSCamera = game_object().get_component_in_children<Camera>(true);
  motor_ = get_component<CharacterController>();
  // update() sets the rotation itself, so physics must not turn the body as well.
  if (auto* body = get_component<Rigidbody>()) body->freeze_rotation = true;
  originalRotation = game_object().local_rotation();
  // fixed_update() eases the camera back to this pose, so it is recorded before any bob or forced
  // rotation is applied.
  if (FPSCamera) {
    camera_rest_rotation_ = FPSCamera->game_object().local_rotation();
    camera_rest_position_ = FPSCamera->game_object().local_position();
  }
  // Until this runs, the limits already in the fields hold, -360 to 360 by default.
  invoke("camera_values", kCameraValuesDelay);
}

void FPSController::camera_values() {
  // The briefing holds the horizontal view limits of every mission.
  mission_briefing_script* briefing = mission_briefing_script::instance(app());
  if (!briefing) return;
  const std::vector<float>& min_x = briefing->minX;
  const std::vector<float>& max_x = briefing->maxX;
  int level = stored::mission(app(), keys::level_num);
  // A level beyond the end of a list keeps the current limit, and the two lists are checked
  // separately since their lengths may differ.
  if (level >= 0 && level < static_cast<int>(min_x.size())) minimumX = min_x[level];
  if (level >= 0 && level < static_cast<int>(max_x.size())) maximumX = max_x[level];
}

GameObject& FPSController::view_object() const { return MainView ? *MainView : game_object(); }

// Vertical speed is left out, so falling does not count as walking; a velocity of (3, 9, 4) gives
// 5.
float FPSController::motor_speed() const {
  if (!motor_) return 0;
  Vec3 v = motor_->velocity();
  return std::sqrt(v.x * v.x + v.z * v.z);
}

void FPSController::update() {
  float dt = time().delta;
  float scale = time().time_scale;
  float clock = static_cast<float>(time().time);
  speed_factor_ = move_towards(speed_factor_, 1.0f, dt);
  // Loses a twentieth per frame whatever the frame time: a kick of 0.2 is 0.19 after one update.
  stunY += (0 - stunY) / 20;

  if (Noise) {
    int r1 = random().range(-10, 10);
    int r2 = random().range(-10, 10);
    // Drifts a hundredth of the way toward a new random target each frame. With noiseX 0.1, a
    // cosine of 1 and r1 of 5 the target is 0.1, so from 0 the noise moves to 0.001. A time scale
    // of 0 freezes it.
    noisedeltaX_ += scale * ((noiseX * std::cos(clock) * static_cast<float>(r1) / 5) - noisedeltaX_) / 100;
    noisedeltaY_ += scale * ((noiseY * std::sin(clock) * static_cast<float>(r2) / 5) - noisedeltaY_) / 100;
  } else {
    noisedeltaX_ = 0;
    noisedeltaY_ = 0;
  }

  // The breath factor scales the noise alone, so holding the breath does not slow the player's own
  // aiming.
  rotationXtemp += mouseDirection.x * sensitivityX * sensitivityXMult + noisedeltaX_ * breathHolderVal;
  rotationYtemp += mouseDirection.y * sensitivityY * sensitivityYMult + noisedeltaY_ * breathHolderVal;
  // Covers 1/delayMouse of the remaining gap per frame: with 3 and a gap of 30 degrees the view
  // turns 10, then about 6.7. The check avoids a division by zero.
  if (delayMouse != 0) {
    rotationX += (rotationXtemp - rotationX) / delayMouse * scale;
    rotationY += (rotationYtemp - rotationY) / delayMouse * scale;
  }
  rotationX = clamp_angle(rotationX, minimumX, maximumX);
  rotationY = clamp_angle(rotationY, minimumY, maximumY);
  // The targets are limited too; otherwise drag past a limit would pile up and have to be undone
  // before the view moved back.
  rotationYtemp = clamp_angle(rotationYtemp, minimumY, maximumY);
  rotationXtemp = clamp_angle(rotationXtemp, minimumX, maximumX);

  Quat yaw = Quat::angle_axis(rotationX, Vec3::up());
  Quat pitch = Quat::angle_axis(rotationY + stunY, Vec3{-1, 0, 0});
  // Pitch is applied inside the yawed frame, which keeps the horizon level when looking up or down
  // after a turn.
  view_object().set_local_rotation(originalRotation * yaw * pitch);

  // Closes a tenth of the gap per frame, so going from 1 to 0 passes 0.9 and 0.81.
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10;

  if (FPSCamera) {
    GameObject& cam = FPSCamera->game_object();
    Vec3 euler = cam.euler_angles();
    Vec3 pos = cam.position();
    // The first frame has no earlier pose; without this check the difference would be taken from
    // zero and jolt the gun.
    if (have_last_) {
      rotationDif = euler_delta(last_camera_euler_, euler);
      camera_move_ = pos - last_camera_position_;
    }
    last_camera_euler_ = euler;
    last_camera_position_ = pos;
    have_last_ = true;
  }
}

void FPSController::fixed_update() {
  float dt = time().fixed_delta();
  localCameraRotationOffset = lerp(localCameraRotationOffset, Vec3::zero(), clamp01(dt * 3));
  if (!FPSCamera) return;
  float speed = motor_speed();
  float freq = 0, amp = 0;
  // At speed 0 both values stay 0, so the bob vanishes and the camera settles at its rest
  // position.
  if (speed > 3) {
    freq = 2.0f;
    amp = 1.8f;
  } else if (speed > 0) {
    freq = 1;
    amp = 1;
  }
  // A gentle head bob while the motor moves; the player stands still in every mission.
  float clock = static_cast<float>(time().time);
  GameObject& cam = FPSCamera->game_object();
  Vec3 bob{0, amp * 0.01f * std::sin(freq * clock * 5), 0};
  cam.set_local_position(lerp(cam.local_position(), camera_rest_position_ + bob, clamp01(dt * 3)));
  Quat target = camera_rest_rotation_ * Quat::euler(localCameraRotationOffset);
  cam.set_local_rotation(Quat::slerp(cam.local_rotation(), target, clamp01(time().delta * 3)));
}

void FPSController::Holdbreath(float v) { breathHolderValtarget = v; }

void FPSController::Stun(float v) { stunY = v; }

// The argument is the wanted visibility: false hides the gun, true shows it.
void FPSController::HideGun(bool show) {
  if (GunView) GunView->set_enabled(show);
}

void FPSController::Aim(Vec2 v) { mouseDirection = v; }

void FPSController::Move(Vec3 dir) {
  // Stored even when MoveSpeed is 0, because the gun still rolls with the sideways input.
  direction = dir;
  if (motor_ && MoveSpeed > 0)
    motor_->simple_move(view_object().rotation() * dir * (MoveSpeed * speed_factor_));
}

void FPSController::Jump(bool on) { jump_ = on; }

// Replaces any offset still fading rather than adding to it.
void FPSController::CameraForceRotation(Vec3 v) { localCameraRotationOffset = v; }

// on_create() passes the string "camera_values" to invoke, so a rename has to change both places.
void FPSController::describe(ClassBuilder<FPSController>& c) {
  c.field("sensitivityXMult", &FPSController::sensitivityXMult)
      .field("sensitivityYMult", &FPSController::sensitivityYMult)
      .field("sensitivityX", &FPSController::sensitivityX)
      .field("sensitivityY", &FPSController::sensitivityY)
      .field("minimumX", &FPSController::minimumX)
      .field("maximumX", &FPSController::maximumX)
      .field("minimumY", &FPSController::minimumY)
      .field("maximumY", &FPSController::maximumY)
      .field("delayMouse", &FPSController::delayMouse)
      .field("noiseX", &FPSController::noiseX)
      .field("noiseY", &FPSController::noiseY)
      .field("Noise", &FPSController::Noise)
      .field("rotationXtemp", &FPSController::rotationXtemp)
      .field("rotationYtemp", &FPSController::rotationYtemp)
      .field("rotationX", &FPSController::rotationX)
      .field("rotationY", &FPSController::rotationY)
      .field("stunY", &FPSController::stunY)
      .field("breathHolderVal", &FPSController::breathHolderVal)
      .field("breathHolderValtarget", &FPSController::breathHolderValtarget)
      .field("originalRotation", &FPSController::originalRotation)
      .field("mouseDirection", &FPSController::mouseDirection)
      .field("localCameraRotationOffset", &FPSController::localCameraRotationOffset)
      .field("rotationDif", &FPSController::rotationDif)
      .field("direction", &FPSController::direction)
      .field("GunView", &FPSController::GunView)
      .field("FPSCamera", &FPSController::FPSCamera)
      .field("MainView", &FPSController::MainView)
      .field("MoveSpeed", &FPSController::MoveSpeed)
      .static_field("instance", &FPSControllerStatics::instance)
      .op("camera_values", &FPSController::camera_values)
      .op("Holdbreath", &FPSController::Holdbreath)
      .op("Stun", &FPSController::Stun)
      .op("HideGun", &FPSController::HideGun)
      .op("Jump", &FPSController::Jump);
}

}  // namespace game
