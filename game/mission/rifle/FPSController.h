// The player's view: turned by drag input with smoothing and per-mission limits, shaken by scope
// noise that holding the breath calms, and kicked by each shot.
#pragma once

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class CharacterController;
}  // namespace eng

namespace game {

class FPSController;

// The game's static fields of the view controller.
struct FPSControllerStatics {
  eng::Ref<FPSController> instance;
};

class FPSController : public eng::Component {
 public:
  static constexpr float kCameraValuesDelay = 0.3f;

  float sensitivityXMult = 1;
  float sensitivityYMult = 1;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float delayMouse = 3;  // smoothing divisor
  float noiseX = 0.1f;
  float noiseY = 0.1f;
  bool Noise = false;
  float rotationXtemp = 0;
  float rotationYtemp = -20;
  float rotationX = 0;
  float rotationY = -20;
  float stunY = 0;  // recoil kick
  float breathHolderVal = 1;
  float breathHolderValtarget = 1;
  eng::Quat originalRotation;
  eng::Vec2 mouseDirection;  // drag input of this frame
  eng::Vec3 localCameraRotationOffset;
  eng::Vec3 rotationDif;               // change of the camera's rotation since the last frame
  eng::Vec3 direction;                 // last move input
  eng::Ref<eng::Camera> GunView;       // renders the gun model
  eng::Ref<eng::Camera> FPSCamera;     // the view camera; found among the children when not set
  eng::Ref<eng::GameObject> MainView;  // turned by the view; the controller's own object when not set
  float MoveSpeed = 0;                 // the player stands at the vantage point in every mission

  static FPSControllerStatics& statics(eng::App& app) { return app.statics<FPSControllerStatics>(); }
  // The view controller made last, or null.
  static FPSController* instance(eng::App& app) { return statics(app).instance.get(); }

  void on_create() override;
  void update() override;
  void fixed_update() override;

  void camera_values();
  void Holdbreath(float v);
  void Stun(float v);
  void HideGun(bool show);
  void Aim(eng::Vec2 v);
  void Move(eng::Vec3 dir);
  void Jump(bool on);
  void CameraForceRotation(eng::Vec3 v);

  // Horizontal speed of the character motor, for the rifle's sway.
  float motor_speed() const;
  float noise_x() const { return noisedeltaX_; }
  // Drops the scope noise gathered so far (an aim set from outside starts steady).
  void reset_noise() {
    noisedeltaX_ = 0;
    noisedeltaY_ = 0;
  }
  float noise_y() const { return noisedeltaY_; }
  // How far the camera moved since the last frame.
  eng::Vec3 camera_move() const { return camera_move_; }
  bool jumping() const { return jump_; }
  // Wraps into -360..360, then clamps.
  static float clamp_angle(float angle, float min, float max);

  static void describe(eng::ClassBuilder<FPSController>& c);

 private:
  eng::GameObject& view_object() const;

  eng::Ref<eng::CharacterController> motor_;
  float speed_factor_ = 1;
  float noisedeltaX_ = 0;
  float noisedeltaY_ = 0;
  bool jump_ = false;
  bool have_last_ = false;
  eng::Vec3 last_camera_euler_;
  eng::Vec3 last_camera_position_;
  eng::Vec3 camera_move_;
  eng::Quat camera_rest_rotation_;
  eng::Vec3 camera_rest_position_;
};

}  // namespace game
