// The bullet of the bullet camera: spawned at the rifle after a decisive shot, it flies in slow
// motion to the marker at the hit point, kills the target on contact, and starts the mission's
// reaction to the kill; its camera glides in during the flight and back out after the strike.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class bullet_follow_action : public eng::Component {
 public:
  // Slow motion while the bullet leaves the rifle.
  static constexpr float kFlightTimeScale = 0.3f;
  static constexpr float kStartSmoothSpeed = 0.005f;
  static constexpr float kNearSmoothSpeed = 5.0f;
  static constexpr float kNearDistance = 30.0f;
  static constexpr float kArriveDistance = 0.5f;
  static constexpr float kGunParentNullDelay = 1.5f;
  static constexpr float kGlideDelay = 0.001f;
  static constexpr float kGlideRate = 0.02f;
  static constexpr float kReactionDelay = 0.5f;
  static constexpr float kCameraOffDelay = 1.0f;
  static constexpr float kBikeFallDelay = 0.5f;
  static constexpr int kTargetDamage = 100;
  static constexpr int kCriminalDamage = 201;
  // The bullet's child shown on arrival (the impact).
  static constexpr int kArrivalChild = 3;
  // How far from the clot the part of the fallen body it goes onto may be.
  static constexpr float kClotReach = 1.0f;

  // Where the bullet flies: the marker the decisive shot left at the hit point.
  eng::Ref<eng::GameObject> muzzle;
  float smoothSpeed = 1;
  float dis = 0;
  // 1 once the bullet has struck; the flight stops.
  int a = 0;
  bool flag = false;
  bool DeadFlag = false;
  // Gun models shown at the start of the flight, one child per gun index.
  eng::Ref<eng::GameObject> GunToBeShownOnFire;
  std::vector<eng::Ref<eng::GameObject>> MuzzleTobeShownOnFire;
  eng::Ref<eng::GameObject> BulletToBeShown;
  eng::Ref<eng::GameObject> BulletCamera;
  float DummyX = 0;
  float DummyY = 0;
  float DummyZ = 0;
  eng::Ref<eng::GameObject> Clot;

  void on_create() override;
  void start() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  // 1.5 s of game clock into the flight: the camera starts to glide.
  void GunParentNull();
  // One step of the camera's glide, every 0.02 s.
  void CameraGlide();
  void CameraOff();
  // Puts the clot (the wound) on the part of the struck body nearest to it, once the body is down.
  void Set_Clot();

  // The mission's reaction to the kill, `DoThis` + mission number (index + 1); missions without
  // one have no operation of that name.
  void everyone_runs();
  eng::Sequence DoThis20();
  void DoThis25();
  void no_reaction() {}

  static void describe(eng::ClassBuilder<bullet_follow_action>& c);

 private:
  void strike_target(eng::Collider& other);
  void strike_criminal(eng::Collider& other);
  void end_flight();
  void hide_bullet_model();
  void show_head_shot_badge();
};

}  // namespace game
