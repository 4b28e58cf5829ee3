/*
 * Runs the equipped rifle: the bolt and reload states, the zoom through the camera's field of
 * view, the sway of the model, and the scope overlay or crosshair. start() resets the mission's
 * counters and fills the clip; after that update() advances gunState and the zoom, but only while
 * the shared Active flag is set and an Animation exists. Operations such as Zoom, ZoomToggle and
 * Reload mostly change Zooming, the slider or gunState, and the next update() acts on them. AmmoIn
 * links firing and loading: when it is below 1 in the ready state, the rifle bolts or reloads by
 * itself. Firing and mission failure are handed to ShotResolution.
 */
#include "game/mission/rifle/Gun.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/UiSteps.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/setup/level_loading.h"
#include "game/mission/shot/ShotResolution.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/mission_initial_work.h"
#include "game/rules/pause_game.h"

namespace game {

using namespace eng;

namespace {

constexpr const char* kTargetText = "Target Text";
constexpr const char* kTargetImageBg = "TargetImageBg";
// While zoomed, starting the bolt rolls the view by 20 degrees and ejecting the shell rolls it 5
// the other way; the kicks go into the view's stunY.
constexpr float kBoltRoll = 20;
constexpr float kBoltKick = 0.2f;
constexpr float kEjectRoll = -5;
constexpr float kEjectKick = 0.1f;

// Clip size of the equipped gun: the hunting rifle's grows with its magazine level.
int clip_size(PrefsStore& prefs) {
  // Guns other than index 0 hold 4 rounds. For gun 0, magazine level 0 gives 2, level 1 gives 3
  // and higher levels give 4.
  if (prefs.get_int(keys::gun) != 0) return 4;
  int mag = prefs.get_int(keys::GunMagazine1);
  return mag <= 0 ? 2 : (mag == 1 ? 3 : 4);
}

mission_initial_work* rules_of(App& app) { return mission_initial_work::instance(app); }

}  // namespace

void Gun::on_create() {
  // The rest pose is taken before the rifle is lowered, since fixed_update() and SetActive()
  // measure from it; taken afterwards, the rifle would settle one unit too low.
  rotationTemp = game_object().local_rotation();
  positionTemp = game_object().local_position();
  // Lowered by one unit: the sway lifts it back, so the rifle rises into view.
  game_object().set_local_position(positionTemp - Vec3::up());
}

void Gun::start() {
  GunStatics& st = statics(app());
  PrefsStore& prefs = app().prefs();
  st.instance = this;
  prefs.set_string(keys::person, head_shot_person_name);
  prefs.set_int(keys::total_score, 0);
  prefs.set_int(keys::head_shot_score, 0);
  prefs.set_int(keys::body_shot_score, 0);
  a = 0;
  st.HeadshotCounter = 0;
  st.BodyShotCounter = 0;
  st.running_killing_counter = 0;
  // late_update() hides the fire control while this is 2, so a value left from an earlier mission
  // has to be cleared.
  st.Var1 = 0;
  st.dummyVar = 0;
  ScopeFlag = true;

  int bullets = clip_size(prefs);
  prefs.set_int(keys::NumOfBullets, bullets);
  // Bounded by both counts, so a display with fewer images than rounds is not overrun.
  for (int i = 0; i < bullets && i < static_cast<int>(BulletsImage.size()); ++i)
    set_active(BulletsImage[i], true);
  // Overrides whatever the fields were set to: the mission starts with a full clip of the computed
  // size.
  Clip = ClipSize = bullets;
  prefs.set_int(keys::ammo_pack, Clip);
  prefs.set_int(keys::bullet_count, Clip);
  AmmoPack = prefs.get_int(keys::ammo);

  anim_ = game_object().get_component<Animation>();
  if (!anim_) anim_ = game_object().get_component_in_children<Animation>(true);
  // run_action() waits on clip time to finish a bolt or reload, so the animation has to advance
  // even when the model is out of view.
  if (anim_) anim_->animate_off_screen = true;
  // Searched from the root, because the view controller need not sit below the gun.
  if (auto* view = game_object().root()->get_component_in_children<FPSController>(true)) FPSmotor = view;
  Zooming = false;
  audio_ = game_object().get_component<AudioSource>();
  // The unzoomed field of view, to which zooming out returns and against which magnification()
  // compares, so it is read before any zoom changes it.
  if (NormalCamera) fovTemp = NormalCamera->field_of_view;
  // The chamber holds at most one round.
  AmmoIn = std::min(AmmoIn, 1);
  invoke("Set_FOV_tutorial_gun", kTutorialFovDelay);
  // Comes last, when the clip size and counters are already stored for readers.
  if (level_loading* scene = level_loading::instance(app())) scene->clip_published();
}

void Gun::update() {
  GunStatics& st = statics(app());
  if (FPSmotor) {
    // Zoomed aim is less sensitive, yet follows sooner: the view closes a quarter of the gap per
    // frame instead of a sixth.
    FPSmotor->sensitivityX = FPSmotor->sensitivityY = Zooming ? 9.0f : 15.0f;
    FPSmotor->delayMouse = Zooming ? 4.0f : 6.0f;
  }
  update_range_label();
  app().prefs().set_int(keys::bullet_count, Clip);
  if (HideGunWhileZooming && FPSmotor && NormalCamera && NormalCamera->is_active_and_enabled())
    FPSmotor->HideGun(!Zooming);
  // The steps above also run for an inactive gun; the state machine, noise switch and zoom easing
  // below do not.
  if (!animation() || !st.Active) return;
  run_action();
  if (FPSmotor) {
    // MouseSensitiveZoom is recomputed in drive_field_of_view() below, so a change of zoom step
    // reaches the sensitivity one frame later.
    FPSmotor->sensitivityXMult = FPSmotor->sensitivityYMult = Zooming ? MouseSensitiveZoom : MouseSensitive;
    FPSmotor->Noise = Zooming;
  }
  drive_field_of_view();
}

void Gun::late_update() {
  // After everyone's update, so that nothing shows the fire control again once a shot failed.
  if (statics(app()).Var1 == 2) set_active(FireButton, false);
}

void Gun::update_range_label() {
  if (!MyScope) return;
  // Relies on the overlay's layout: the text sits on the first child of the second child.
  // Reordering those objects makes the label stop updating, without an error.
  GameObject* holder = MyScope->child(1);
  GameObject* label_obj = holder ? holder->child(0) : nullptr;
  Text* label = label_obj ? label_obj->get_component<Text>() : nullptr;
  if (!label) return;
  // One range figure: the distance to what the shot would hit, whatever the zoom step. The game
  // once printed 100 minus the field of view in feet here, a number that moved with the zoom and
  // not with the aim.
  std::optional<float> range = range_to_aim_point();
  // Rounded to the nearest whole number, so 149.6 is shown as 150.
  label->text = range ? std::to_string(static_cast<int>(std::lround(*range))) + kRangeUnit : kNoRange;
}

// Measured from the main camera along its forward direction, not from the muzzle. Empty when there
// is no main camera or nothing lies within kRayLength.
std::optional<float> Gun::range_to_aim_point() const {
  Camera* cam = Camera::main(app());
  if (!cam) return std::nullopt;
  const GameObject& eye = cam->game_object();
  auto hit = app().system<PhysicsWorld>().raycast(Ray{eye.position(), eye.forward()}, kRayLength);
  if (!hit) return std::nullopt;
  return hit->distance;
}

// Ratio of the half-angle tangents, which is how much larger a distant object appears. From a
// normal view of 60 degrees to a step of 20 it is 0.577 / 0.176, about 3.3. Steps outside the list
// and non-positive angles count as no magnification.
float Gun::magnification(int step) const {
  if (step < 0 || step >= static_cast<int>(ZoomFOVLists.size())) return 1;
  float zoomed = ZoomFOVLists[static_cast<size_t>(step)];
  if (zoomed <= 0 || fovTemp <= 0) return 1;
  return std::tan(0.5f * fovTemp * kDeg2Rad) / std::tan(0.5f * zoomed * kDeg2Rad);
}

float Gun::zoom_step_value() const { return slide ? slide->value() : 0.0f; }

float Gun::last_zoom_step() const {
  // The list of fields of view takes precedence over the slider's own maximum: three entries make
  // steps 0 to 2.
  if (!ZoomFOVLists.empty()) return static_cast<float>(ZoomFOVLists.size() - 1);
  return slide ? slide->max_value() : 0.0f;
}

void Gun::drive_field_of_view() {
  if (NormalCamera) {
    float& fov = NormalCamera->field_of_view;
    if (Zooming) {
      if (!ZoomFOVLists.empty()) {
        int last = static_cast<int>(ZoomFOVLists.size()) - 1;
        // Fractions are cut off, so a slider at 1.9 still uses step 1, and the clamp keeps a
        // slider longer than the list from reading past its end.
        int step = std::clamp(static_cast<int>(zoom_step_value()), 0, last);
        float target = ZoomFOVLists[step];
        // Sensitivity shrinks with the view angle: a target of 20 degrees gives 0.32 of the normal
        // value, 10 degrees gives 0.16.
        MouseSensitiveZoom = MouseSensitive * 0.16f / 10.0f * target;
        // A tenth of the gap per frame: from 60 toward 20 the view goes to 56, then 52.4.
        fov += (target - fov) / 10.0f;
      }
    } else {
      fov += (fovTemp - fov) / 10.0f;
    }
  }
  // The rifle slows down with the bullet camera, but never below half pitch.
  if (audio_) audio_->pitch = std::max(time().time_scale, kMinPitch);
}

Animation* Gun::animation() const { return anim_.get(); }

void Gun::play_sound(const std::string& clip) {
  if (audio_ && !clip.empty()) audio_->play_one_shot(clip);
}

// Handles one state per call. A chambering cycle goes from ready through bolting back to ready
// with AmmoIn at 1; an empty clip first takes the detour through the two reload states. The
// Animation is dereferenced unchecked, so the caller must have tested it, as update() does.
void Gun::run_action() {
  Animation& an = *animation();
  switch (gunState) {
    case kReady:
      // A round is already chambered, so the rifle just waits for a shot.
      if (AmmoIn >= 1) break;
      if (Clip < 1) {
        gunState = kReloadStart;
        break;
      }
      an.clip = BoltPose;
      an.cross_fade(BoltPose, kCrossFade);
      gunState = kBolting;
      if (Zooming && FPSmotor) {
        FPSmotor->CameraForceRotation({0, 0, kBoltRoll});
        FPSmotor->stunY = kBoltKick;
      }
      play_sound(SoundBoltStart);
      // The round leaves the clip when the bolt starts: a clip of 4 shows 3 during the bolt, and
      // the fourth counts as chambered once AmmoIn is set.
      --Clip;
      break;
    case kCooldown:
      // The game keeps no time of the last shot: the clock alone is compared with the cooldown.
      if (time().time > CooldownTime) gunState = kReady;
      break;
    case kBolting: {
      // A rifle without a bolt clip finishes the bolt at once.
      float t = an.has_clip(BoltPose) ? an.normalized_time(BoltPose) : 1.0f;
      // The time stays past BoltTime for the rest of the clip, so without boltout a shell would be
      // thrown on each of those frames.
      if (t > BoltTime && !boltout) {
        eject_shell();
        boltout = true;
        if (Zooming && FPSmotor) {
          FPSmotor->CameraForceRotation({0, 0, kEjectRoll});
          FPSmotor->stunY = kEjectKick;
        }
      }
      if (t > kBoltDone) {
        gunState = kReady;
        // Set only when the bolt has finished; until then AmmoIn stays below 1.
        AmmoIn = 1;
        an.cross_fade(IdlePose);
        play_sound(SoundBoltEnd);
      } else {
        an.play(BoltPose);
      }
      break;
    }
    case kReloadStart:
      // InfinityAmmo lifts the need for spare rounds but not for a reload clip; without the clip
      // the reload is dropped.
      if (!an.has_clip(ReloadPose) || (AmmoPack < 1 && !InfinityAmmo)) {
        gunState = kReady;
        break;
      }
      an.clip = ReloadPose;
      an.cross_fade(ReloadPose, kCrossFade);
      gunState = kReloading;
      // Leaves the scope for the reload, so the field of view eases back to normal meanwhile.
      Zooming = false;
      play_sound(SoundReloadStart);
      break;
    case kReloading:
      if (!an.has_clip(ReloadPose)) {
        gunState = kReady;
        break;
      }
      if (an.normalized_time(ReloadPose) <= kReloadDone) {
        an.play(ReloadPose);
        break;
      }
      gunState = kReady;
      if (InfinityAmmo) {
        Clip = ClipSize;
      } else {
        // The clip must be filled before the pack is reduced, as it reads the old count. A pack of
        // 10 with clip size 4 gives 4 and leaves 6; a pack of 3 gives 3 and leaves 0.
        Clip = std::min(AmmoPack, ClipSize);
        AmmoPack = std::max(0, AmmoPack - ClipSize);
      }
      if (Clip >= 1) {
        an.cross_fade(IdlePose);
        play_sound(SoundReloadEnd);
      }
      break;
    default:
      break;
  }
}

// Does nothing without both a shell asset and a spawn point. The shell is removed after
// kShellLifetime, so spent shells do not pile up.
void Gun::eject_shell() {
  if (Shell.empty() || !ShellSpawn) return;
  GameObject* shell = app().spawn(Shell.path, ShellSpawn->position(), ShellSpawn->rotation());
  if (!shell) return;
  if (auto* body = shell->get_component<Rigidbody>()) {
    // Pushed along the spawn point's right axis, so turning that object changes the side the shell
    // flies to.
    body->add_force(ShellSpawn->right() * kShellForce);
    Vec3 spin{random().range(0.0f, 360.0f), random().range(0.0f, 360.0f), random().range(0.0f, 360.0f)};
    body->add_torque(spin * 10.0f);
  }
  app().destroy(*shell, kShellLifetime);
}

// Eases the rifle toward a swaying target around its rest pose. The same easing raises it into
// view after on_create() or SetActive() has lowered it.
void Gun::fixed_update() {
  if (!FPSmotor || !statics(app()).Active) return;
  // The limits below apply to half the motor speed: 5 becomes 2.5 and sways fast, 3 becomes 1.5
  // and sways slowly, and anything under 2 counts as standing.
  float speed = std::clamp(FPSmotor->motor_speed() * 0.5f, 0.0f, 10.0f);
  float freq = 1, amp = 0.1f;
  if (speed > 2) {
    freq = 1.4f;
    amp = 0.2f;
  } else if (speed < 1) {
    // With frequency 0 the sine is 0 and the cosine 1, so a standing rifle holds a fixed point
    // 0.015 above rest.
    freq = 0;
    amp = 0.05f;
  }
  float clock = static_cast<float>(time().time);
  float dt = time().fixed_delta();
  Vec3 target = positionTemp +
                Vec3{amp * 0.2f * std::sin(freq * clock * 5), amp * 0.3f * std::cos(freq * clock * 10), 0};
  GameObject& self = game_object();
  self.set_local_position(lerp(self.local_position(), target, clamp01(dt * 4)));
  Vec3 rest = rotationTemp.euler_angles();
  // Rebuilt from the rest rotation each step, so the lean disappears once the camera stops
  // turning. Full sideways input of 1 rolls the rifle by 7 degrees.
  Quat aim = Quat::euler(rest.x + FPSmotor->rotationDif.x, rest.y + FPSmotor->rotationDif.y,
                         rest.z + FPSmotor->direction.x * 7);
  self.set_local_rotation(Quat::slerp(self.local_rotation(), aim, clamp01(dt * 3)));
}

void Gun::on_overlay() {
  // Cleared first, so each early return below leaves no crosshair requested.
  crosshair_.reset();
  if (!statics(app()).Active || !NormalCamera || !NormalCamera->is_active_and_enabled()) return;
  if (Zooming) {
    if (app().prefs().get_int(keys::level_num1) > 2) set_active(StealthButton, true);
    set_active(MyScope, true);
    // ScopeFlag makes this happen once per zoom: the overlay starts at zero size and Zoomin()
    // enlarges it after a delay. Without the flag it would be shrunk again on every call. Leaving
    // the zoom sets it again.
    if (ScopeFlag && MyScope) {
      MyScope->set_local_scale(Vec3::zero());
      invoke("Zoomin", kScopeGrowDelay);
      ScopeFlag = false;
    }
    return;
  }
  set_active(MyScope, false);
  set_active(StealthButton, false);
  ScopeFlag = true;
  if (CrosshairImg.empty()) return;
  mission_briefing_script* briefing = mission_briefing_script::instance(app());
  if (!briefing || !briefing->gun_cross_hair_bool) return;
  if (pause_game* menu = pause_game::instance(app()); menu && menu->PauseFlag) return;
  crosshair_ = CrosshairRequest{CrosshairImg, Color(1, 1, 1, 0.8f)};
}

// ---- operations ----

void Gun::Shoot() { ShotResolution(*this).shoot(); }

void Gun::SetActive(bool active) {
  // Active is shared by all guns, so the last call decides it: when switching, put the old gun
  // away before activating the new one.
  statics(app()).Active = active;
  game_object().set_active(active);
  Zooming = false;
  IndexZoom = 0;
  if (slide) slide->set_value(0);
  game_object().set_local_position(positionTemp - Vec3::up());
  // Jumps straight to the normal view, because update() does not ease the zoom for an inactive
  // gun.
  if (NormalCamera) NormalCamera->field_of_view = fovTemp;
}

// Flips the flag and leaves the slider where it is; a caller that wants both to agree must move
// the slider too.
void Gun::Zoom() { Zooming = !Zooming; }

// Steps the slider up by one and wraps at the end: with three fields of view, 0 goes to 1, then 2,
// then back to 0 with the scope closed. Without a slider it simply zooms in.
void Gun::ZoomToggle() {
  Zooming = true;
  if (!slide) return;
  if (slide->value() < last_zoom_step()) {
    slide->set_value(slide->value() + 1);
  } else {
    Zooming = false;
    slide->set_value(0);
  }
}

// Unlike ZoomToggle() this stops at both ends and leaves Zooming alone. A plus of 0 counts as a
// step down.
void Gun::ZoomDelta(int plus) {
  if (!statics(app()).Active || !slide) return;
  if (plus > 0) {
    if (slide->value() < last_zoom_step()) slide->set_value(slide->value() + 1);
  } else if (slide->value() > slide->min_value()) {
    slide->set_value(slide->value() - 1);
  }
}

void Gun::Reload() {
  // Ignored during a bolt, cooldown or running reload, whose state would otherwise be overwritten
  // halfway.
  if (gunState != kReady) return;
  // The chambered round and the rest of the clip are given up, not returned to the pack.
  AmmoIn = 0;
  Clip = 0;
  gunState = kReloadStart;
}

void Gun::OffsetAdjust(Vec2 delta) { Offset = Offset + delta; }

void Gun::Set_FOV_tutorial_gun() {
  PrefsStore& prefs = app().prefs();
  // Applies only to level 0 with user 0; other missions keep the zoom steps they were set up with.
  if (prefs.get_int(keys::level_num) != 0 || prefs.get_int(keys::user) != 0) return;
  // start() schedules this with a delay, and the gun may have been switched off by then.
  if (!game_object().active_in_hierarchy()) return;
  for (size_t i = 0; i < ZoomFOVLists.size() && i < fov_cam_zoom_gun.size(); ++i)
    ZoomFOVLists[i] = static_cast<float>(fov_cam_zoom_gun[i]);
}

// Second half of the opening begun in on_overlay(), which set the scale to zero.
void Gun::Zoomin() {
  if (MyScope) MyScope->set_local_scale(Vec3::one() * kScopeGrownScale);
}

void Gun::head_shot_on() {
  set_active(HeadshotImage, true);
  invoke("head_shot_off", kHeadshotBadgeTime);
}

void Gun::head_shot_off() { set_active(HeadshotImage, false); }

void Gun::head_shot_responsive() { invoke("head_shot_on", 0); }

// Slider is the object being hidden; slide is the control whose value sets the zoom step.
void Gun::hide_controls() {
  set_active(FireButton, false);
  set_active(Slider, false);
}

// Switches the scene from the rifle view to the flying bullet: indicators off, bullet spawned,
// view camera off, wait for the hit started, target display hidden. Each object is optional and
// its step is skipped when it is not found.
void Gun::MyFun() {
  mission_initial_work* rules = rules_of(app());
  mission_initial_work* level_rules = nullptr;
  if (mission_briefing_script* briefing = mission_briefing_script::instance(app()))
    if (briefing->mylevel) level_rules = briefing->mylevel->get_component<mission_initial_work>();
  // The current level's own rules switch the indicators off, with the shared instance as fallback;
  // the wait for the hit further down goes to the shared instance.
  if (!level_rules) level_rules = rules;
  if (level_rules) level_rules->turn_off_indicator_for_alllevels();
  if (!my_Bullet.empty() && BulletInstantiatePoint)
    app().spawn(my_Bullet.path, BulletInstantiatePoint->position(), Quat::identity());
  // Only the camera component is disabled; its object stays active.
  if (GameObject* view = app().find(names::FPSCamera))
    if (auto* cam = view->get_component<Camera>()) cam->set_enabled(false);
  if (rules) rules->wait_for_bullet_hit_fun();
  if (GameObject* text = app().find(kTargetText))
    if (auto* label = text->get_component<Text>()) label->set_enabled(false);
  if (GameObject* bg = app().find(kTargetImageBg)) bg->set_active(false);
}

void Gun::failed_by_any_mean() { ShotResolution(*this).fail_mission(); }

// Stops the animators on the direct children of the characters object; animators nested deeper are
// not reached.
void Gun::MyFun1() {
  if (GameObject* characters = app().find(names::Characters))
    for (GameObject* child : characters->children())
      if (auto* animator = child->get_component<Animator>()) animator->set_enabled(false);
  if (GameObject* text = app().find(kTargetText))
    if (auto* label = text->get_component<Text>()) label->set_enabled(false);
}

void Gun::DeadFailure() {
  // The mission fails here only if at least one of these two is still found in the scene.
  if (!app().find(names::Fat_Criminal) && !app().find(names::Black_Criminal)) return;
  if (GameObject* script = app().find(names::Veltor_Script))
    if (auto* outcome = script->get_component<GameStat>()) outcome->FailFun3();
}

// The names given to invoke in this class, such as "Zoomin", "head_shot_on" and
// "Set_FOV_tutorial_gun", are registered here as strings, so a rename has to change both.
void Gun::describe(ClassBuilder<Gun>& c) {
  c.field("Bullets", &Gun::Bullets)
      .field("LifeTimeBullet", &Gun::LifeTimeBullet)
      .field("Shell", &Gun::Shell)
      .field("ShellSpawn", &Gun::ShellSpawn)
      .field("MuzzleFX", &Gun::MuzzleFX)
      .field("NormalCamera", &Gun::NormalCamera)
      .field("GunCamera", &Gun::GunCamera)
      .field("FireRate", &Gun::FireRate)
      .field("KickPower", &Gun::KickPower)
      .field("ZoomFOVLists", &Gun::ZoomFOVLists)
      .field("IndexZoom", &Gun::IndexZoom)
      .field("Offset", &Gun::Offset)
      .field("CooldownTime", &Gun::CooldownTime)
      .field("BoltTime", &Gun::BoltTime)
      .field("CrosshairImg", &Gun::CrosshairImg)
      .field("HideGunWhileZooming", &Gun::HideGunWhileZooming)
      .field("SoundGunFire", &Gun::SoundGunFire)
      .field("SoundBoltStart", &Gun::SoundBoltStart)
      .field("SoundBoltEnd", &Gun::SoundBoltEnd)
      .field("SoundReloadStart", &Gun::SoundReloadStart)
      .field("SoundReloadEnd", &Gun::SoundReloadEnd)
      .field("MouseSensitive", &Gun::MouseSensitive)
      .field("MouseSensitiveZoom", &Gun::MouseSensitiveZoom)
      .field("Zooming", &Gun::Zooming)
      .field("SemiAuto", &Gun::SemiAuto)
      .field("InfinityAmmo", &Gun::InfinityAmmo)
      .field("BulletNum", &Gun::BulletNum)
      .field("Clip", &Gun::Clip)
      .field("ClipSize", &Gun::ClipSize)
      .field("AmmoIn", &Gun::AmmoIn)
      .field("AmmoPack", &Gun::AmmoPack)
      .field("AmmoPackMax", &Gun::AmmoPackMax)
      .field("gunState", &Gun::gunState)
      .field("boltout", &Gun::boltout)
      .field("IdlePose", &Gun::IdlePose)
      .field("ShootPose", &Gun::ShootPose)
      .field("ReloadPose", &Gun::ReloadPose)
      .field("BoltPose", &Gun::BoltPose)
      .field("slide", &Gun::slide)
      .field("FPSmotor", &Gun::FPSmotor)
      .field("MyScope", &Gun::MyScope)
      .field("ScopeFlag", &Gun::ScopeFlag)
      .field("StealthButton", &Gun::StealthButton)
      .field("FireButton", &Gun::FireButton)
      .field("Slider", &Gun::Slider)
      .field("BulletsImage", &Gun::BulletsImage)
      .field("CFCanvas", &Gun::CFCanvas)
      .field("BulletInstantiatePoint", &Gun::BulletInstantiatePoint)
      .field("my_Bullet", &Gun::my_Bullet)
      .field("HeadshotImage", &Gun::HeadshotImage)
      .field("bullets_fired", &Gun::bullets_fired)
      .field("head_shot_person_name", &Gun::head_shot_person_name)
      .field("total_score", &Gun::total_score)
      .field("body_shot_score", &Gun::body_shot_score)
      .field("head_shot_score", &Gun::head_shot_score)
      .field("fov_cam_zoom_gun", &Gun::fov_cam_zoom_gun)
      .field("go", &Gun::go)
      .field("MyEnemy", &Gun::MyEnemy)
      .field("a", &Gun::a)
      .field("ZoomCrosshairSize", &Gun::ZoomCrosshairSize)
      .field("rotationTemp", &Gun::rotationTemp)
      .field("positionTemp", &Gun::positionTemp)
      .field("fovTemp", &Gun::fovTemp)
      .static_field("instance", &GunStatics::instance)
      .static_field("Active", &GunStatics::Active)
      .static_field("dummyVar", &GunStatics::dummyVar)
      .static_field("Var1", &GunStatics::Var1)
      .static_field("HeadshotCounter", &GunStatics::HeadshotCounter)
      .static_field("BodyShotCounter", &GunStatics::BodyShotCounter)
      .static_field("running_killing_counter", &GunStatics::running_killing_counter)
      .static_field("InnocentName", &GunStatics::InnocentName)
      .op("Shoot", &Gun::Shoot)
      .op("SetActive", &Gun::SetActive)
      .op("Zoom", &Gun::Zoom)
      .op("ZoomToggle", &Gun::ZoomToggle)
      .op("ZoomDelta", &Gun::ZoomDelta)
      .op("Reload", &Gun::Reload)
      .op("Set_FOV_tutorial_gun", &Gun::Set_FOV_tutorial_gun)
      .op("Zoomin", &Gun::Zoomin)
      .op("head_shot_on", &Gun::head_shot_on)
      .op("head_shot_off", &Gun::head_shot_off)
      .op("head_shot_responsive", &Gun::head_shot_responsive)
      .op("MyFun", &Gun::MyFun)
      .op("failed_by_any_mean", &Gun::failed_by_any_mean)
      .op("MyFun1", &Gun::MyFun1)
      .op("DeadFailure", &Gun::DeadFailure);
}

}  // namespace game
