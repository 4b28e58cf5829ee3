// The scoped rifle the player holds: start-up from the equipped gun and its parts, zoom and field of
// view, the bolt-and-reload action, sway, the scope overlay and crosshair, and the shot itself.
// Its static flags tell the whole mission scene whether the rifle may fire and how the decisive
// shot ended.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Animation;
class AudioSource;
class Camera;
class Slider;
}  // namespace eng

namespace game {

class FPSController;
class Gun;

// The game's static fields of the rifle. Everything but Active and InnocentName is reset when a
// rifle starts.
struct GunStatics {
  eng::Ref<Gun> instance;  // the rifle that started last
  bool Active = true;      // the rifle may fire and zoom
  int dummyVar = 0;        // 1 once a decisive shot has handed over to the bullet camera
  // Outcome of the decisive shot: 0 none yet, 1 decisive kill for the bullet camera, 2 the shot
  // failed the mission, 4 a kill granted by the last-enemy or head-shot rules, 5 a group member hit.
  int Var1 = 0;
  int HeadshotCounter = 0;
  int BodyShotCounter = 0;
  int running_killing_counter = 0;
  std::string InnocentName;  // what was wrongly hit when a shot failed the mission
};

// The crosshair the overlay pass asks the window front end to draw this frame.
struct CrosshairRequest {
  std::string texture;
  eng::Color tint;
};

class Gun : public eng::Component {
 public:
  // Action states.
  static constexpr int kReady = 0;
  static constexpr int kCooldown = 1;
  static constexpr int kBolting = 2;
  static constexpr int kReloadStart = 3;
  static constexpr int kReloading = 4;

  static constexpr float kRayLength = 1500;
  static constexpr float kCrossFade = 0.5f;
  // Fractions of the bolt and reload clips at which the cycle completes.
  static constexpr float kBoltDone = 0.9f;
  static constexpr float kReloadDone = 0.8f;
  static constexpr float kShellForce = 2;
  static constexpr float kShellLifetime = 5;
  static constexpr float kTutorialFovDelay = 1;
  static constexpr float kScopeGrowDelay = 0.4f;
  static constexpr float kScopeGrownScale = 1.1f;
  static constexpr float kHeadshotBadgeTime = 1.5f;
  static constexpr float kMinPitch = 0.5f;
  static constexpr const char* kScopeAnimation = "Scope Image Animation";
  // The scope's range figure is in metres, the unit of the world and of the target markers.
  static constexpr const char* kRangeUnit = " m";
  static constexpr const char* kNoRange = "--- m";

  eng::TemplateRef Bullets;  // tracer of a shot that hits nothing of interest
  float LifeTimeBullet = 5;
  eng::TemplateRef Shell;
  eng::Ref<eng::GameObject> ShellSpawn;
  eng::Ref<eng::GameObject> MuzzleFX;
  eng::Ref<eng::Camera> NormalCamera;  // the player camera whose field of view the rifle drives
  eng::Ref<eng::Camera> GunCamera;
  float FireRate = 0.2f;
  float KickPower = 10;
  std::vector<float> ZoomFOVLists;  // field of view per zoom step (slider value)
  float IndexZoom = 0;
  eng::Vec2 Offset;
  float CooldownTime = 0.8f;
  float BoltTime = 0.35f;
  std::string CrosshairImg;  // crosshair texture drawn while not zoomed
  bool HideGunWhileZooming = true;
  std::string SoundGunFire;
  std::string SoundBoltStart;
  std::string SoundBoltEnd;
  std::string SoundReloadStart;
  std::string SoundReloadEnd;
  float MouseSensitive = 1;
  float MouseSensitiveZoom = 0.5f;
  bool Zooming = false;
  bool SemiAuto = false;
  bool InfinityAmmo = true;
  int BulletNum = 1;
  int Clip = 30;
  int ClipSize = 30;
  int AmmoIn = 1;
  int AmmoPack = 90;
  int AmmoPackMax = 90;
  int gunState = kReady;
  bool boltout = false;
  std::string IdlePose = "Idle";
  std::string ShootPose = "Shoot";
  std::string ReloadPose = "Reload";
  std::string BoltPose = "Bolt";
  eng::Ref<eng::Slider> slide;  // the zoom slider
  eng::Ref<FPSController> FPSmotor;
  eng::Ref<eng::GameObject> MyScope;  // its child 1, child 0 carries the range label
  bool ScopeFlag = true;              // the overlay's grow-in has not run yet for this zoom
  eng::Ref<eng::GameObject> StealthButton;
  eng::Ref<eng::GameObject> FireButton;
  eng::Ref<eng::GameObject> Slider;  // the zoom slider's object
  std::vector<eng::Ref<eng::GameObject>> BulletsImage;
  eng::Ref<eng::GameObject> CFCanvas;  // the touch-controls canvas
  eng::Ref<eng::GameObject> BulletInstantiatePoint;
  eng::TemplateRef my_Bullet;  // the bullet camera's bullet
  eng::Ref<eng::GameObject> HeadshotImage;
  int bullets_fired = 0;
  std::string head_shot_person_name;
  int total_score = 0;
  int body_shot_score = 0;
  int head_shot_score = 0;
  std::vector<int> fov_cam_zoom_gun;  // zoom steps of the tutorial mission
  eng::Ref<eng::GameObject> go;       // marker moved to the point of a decisive hit
  eng::Ref<eng::GameObject> MyEnemy;  // what the decisive shot hit
  int a = 0;                          // 1 once a shot has ended the shooting
  float ZoomCrosshairSize = 0;        // set by the zoom controller when the scope closes

  // Resting pose and field of view, captured at creation and start.
  eng::Quat rotationTemp;
  eng::Vec3 positionTemp;
  float fovTemp = 60;

  static GunStatics& statics(eng::App& app) { return app.statics<GunStatics>(); }
  // The rifle that started last, or null.
  static Gun* instance(eng::App& app) { return statics(app).instance.get(); }

  void on_create() override;
  void start() override;
  void update() override;
  void late_update() override;
  void fixed_update() override;
  void on_overlay() override;

  // ---- operations ----
  void Shoot();
  void SetActive(bool active);
  void Zoom();
  void ZoomToggle();
  void ZoomDelta(int plus);
  void Reload();
  void OffsetAdjust(eng::Vec2 delta);
  void Set_FOV_tutorial_gun();
  void Zoomin();
  void head_shot_on();
  void head_shot_off();
  void head_shot_responsive();
  // Hand-over to the bullet camera after a decisive shot.
  void MyFun();
  // Fails the mission from outside a shot (a level script's forced failure).
  void failed_by_any_mean();
  void MyFun1();
  void DeadFailure();

  // Ejects a cartridge case from the shell spawn point (the bolt cycle and semi-automatic shots).
  void eject_shell();
  // Hides the fire control and the zoom slider: the rifle has done its last shot.
  void hide_controls();
  // What the last overlay pass asked to draw, if anything.
  const std::optional<CrosshairRequest>& crosshair() const { return crosshair_; }

  // Metres from the eye to what the centre of the lens points at, along the ray a shot would take;
  // empty when that ray meets nothing within the rifle's reach or there is no main camera.
  std::optional<float> range_to_aim_point() const;
  // The magnification of a zoom step: how much larger the scene shows than at the resting field of
  // view (the ratio of the half-angle tangents), 1 for an unknown step.
  float magnification(int step) const;

  static void describe(eng::ClassBuilder<Gun>& c);

 private:
  friend class ShotResolution;

  void run_action();
  void drive_field_of_view();
  void update_range_label();
  void play_sound(const std::string& clip);
  eng::Animation* animation() const;
  float zoom_step_value() const;
  // The rifle's own last zoom step (the end of ZoomFOVLists; the slider's maximum without a list).
  // The slider keeps every step within its own maximum, which the upgrades set per mission.
  float last_zoom_step() const;

  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::AudioSource> audio_;
  std::optional<CrosshairRequest> crosshair_;
};

}  // namespace game
