/*
 * Runs the bullet's flight as a chain of frame updates, trigger contacts and operations invoked by
 * name. start aims the bullet and slows the clock; update closes on the marker and schedules the
 * mission's reaction on arrival; a contact deals the damage and may end the flight. The parts
 * share a few fields: a stops the movement, flag keeps the arrival to one occurrence, DeadFlag
 * picks the direction of the camera's glide, and smoothSpeed is driven by both update and
 * CameraGlide. Operations invoked by name must be registered in describe under the same string.
 */
#include "game/mission/cameras/bullet_follow_action.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Visual.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/tween/RotationTween.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/StoredIndex.h"
#include "game/common/Tags.h"
#include "game/mission/cameras/CameraShake.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

namespace {

// The bike of mission 20 that falls over when its rider is shot.
constexpr std::string_view kSportBike = "SportBike";

// Missions (by number, index + 1) whose people all run when the bullet arrives, and those that
// have a reaction that does nothing. Other numbers have no reaction at all.
constexpr int kRunMissions[] = {1, 3, 4, 6, 7, 10, 15, 16, 18, 23, 24, 32};
constexpr int kQuietMissions[] = {2, 5, 8, 11, 12, 13, 14, 17, 19, 21, 22, 26, 33, 34, 35};

// Both update and describe build the name here, so the two cannot drift apart; number 7 gives
// "DoThis7".
std::string reaction_name(int mission_number) { return "DoThis" + std::to_string(mission_number); }

// The person's damage receiver behind a struck collider.
DamageManager* damage_of(Collider& hit) { return hit.game_object().get_component_in_parent<DamageManager>(); }

void silence(GameObject* obj) {
  if (!obj) return;
  if (auto* sound = obj->get_component<AudioSource>()) sound->stop();
}

// The part of a fallen body (an object of its rig with a visual) nearest to `at`, within `best_d`.
void nearest_body_part(GameObject& o, Vec3 at, GameObject*& best, float& best_d) {
  if (o.get_component<Visual>()) {
    float d = (o.position() - at).length();
    // best_d shrinks with each closer part, and being passed by reference it carries over to
    // siblings and to the next body searched.
    if (d < best_d) {
      best_d = d;
      best = &o;
    }
  }
  for (GameObject* child : o.children()) nearest_body_part(*child, at, best, best_d);
}

// Turns off the visual alone; the object stays active, so its children and other components carry
// on.
void hide_mesh(GameObject* obj) {
  if (!obj) return;
  if (auto* mesh = obj->get_component<Visual>()) mesh->set_enabled(false);
}

}  // namespace

// A marker wired in the scene is kept; the tag lookup fills in only when there is none.
void bullet_follow_action::on_create() {
  if (!muzzle) muzzle = app().find_with_tag(tags::love);
}

void bullet_follow_action::start() {
  flag = true;
  DeadFlag = true;
  if (muzzle) {
    game_object().look_at(muzzle->position());
  } else {
    log().warning("bullet_follow_action: no marker tagged \"love\" to fly to; the bullet stays where it is");
  }
  int gun = stored::gun(app());
  if (GunToBeShownOnFire) {
    if (GameObject* model = GunToBeShownOnFire->child(gun)) model->set_active(true);
    // Detached so that the gun model stays behind instead of moving with its former parent.
    GunToBeShownOnFire->set_parent(nullptr);
  }
  // A stored index outside the list shows no flash, and the flight goes on without it.
  if (gun >= 0 && gun < static_cast<int>(MuzzleTobeShownOnFire.size())) {
    if (GameObject* flash = MuzzleTobeShownOnFire[static_cast<size_t>(gun)].get()) flash->set_active(true);
  }
  if (BulletToBeShown) BulletToBeShown->set_active(true);
  // Replaces whatever value the scene gave, so each flight starts with the same slow creep.
  smoothSpeed = kStartSmoothSpeed;
  if (GameObject* view = app().find(names::GunView)) {
    if (auto* cam = view->get_component<Camera>()) cam->set_enabled(false);
  }
  time().time_scale = kFlightTimeScale;
  // The delay counts on the slowed clock: 1.5 s at a scale of 0.3 is about 5 s of real time. The
  // first CameraGlide step then restores normal speed.
  invoke("GunParentNull", kGunParentNullDelay);
}

void bullet_follow_action::update() {
  // Without its marker the bullet has nowhere to go and never arrives.
  if (!muzzle) return;
  GameObject& self = game_object();
  // Once a is 1 neither the position nor dis changes, so the checks below go on using the last
  // distance measured.
  if (a == 0) {
    Vec3 target = muzzle->position();
    dis = (target - self.position()).length();
    // The flight runs on real time so that the slow motion shows it, not stretches it.
    float t = std::clamp(time().unscaled_delta * smoothSpeed, 0.0f, 1.0f);
    // Covers a share of the remaining gap, not a fixed length. In a 0.02 s frame a smoothSpeed of
    // 0.005 covers 0.0001 of the gap, while the near speed of 5 covers a tenth.
    self.set_position(self.position() + (target - self.position()) * t);
  }
  // flag drops on the first pass, so the impact, the rules call and the reaction happen once
  // although dis stays small afterwards.
  if (dis < kArriveDistance && flag) {
    if (GameObject* impact = self.child(kArrivalChild)) impact->set_active(true);
    flag = false;
    if (auto* rules = mission_initial_work::instance(app())) rules->wait_for_bullet_hit_fun();
    int mission = stored::mission(app(), keys::level_num1);
    // The stored mission is an index, so 0 invokes "DoThis1", half a second after arrival.
    invoke(reaction_name(mission + 1), kReactionDelay);
  }
  // Setting 5 here also ends CameraGlide's speeding up, which adds to smoothSpeed only up to 0.75.
  if (dis < kNearDistance) smoothSpeed = kNearSmoothSpeed;
}

// The tag chooses the kind of strike; a collider with neither tag has no effect on the flight.
void bullet_follow_action::on_trigger_enter(Collider& other) {
  GameObject& hit = other.game_object();
  if (hit.compare_tag(tags::floor)) {
    strike_target(other);
  } else if (hit.compare_tag(tags::Criminal)) {
    strike_criminal(other);
  }
}

void bullet_follow_action::strike_target(Collider& other) {
  // A box collider is what counts as the head here and in strike_criminal; other shapes show no
  // badge.
  if (other.kind() == ShapeKind::Box) show_head_shot_badge();
  a = 1;
  invoke("CameraOff", kCameraOffDelay);
  if (auto* anim = get_component<Animator>()) anim->set_enabled(false);
  end_flight();
  // Switched off so that this collider cannot be struck a second time.
  other.set_enabled(false);
  if (DamageManager* target = damage_of(other)) {
    target->hp -= kTargetDamage;
    // Scheduled instead of called, because Set_Clot searches for the fallen body.
    invoke("Set_Clot", 0);
  }
}

// Unlike strike_target, this may leave the bullet flying on toward its marker: the flight ends
// only for the last enemy or a score that is high enough.
void bullet_follow_action::strike_criminal(Collider& other) {
  int left = 0;
  if (GameObject* script = app().find(names::Veltor_Script)) {
    if (auto* counter = script->get_component<EnemyCounter>()) left = counter->TotalEnemies;
  }
  int score = app().prefs().get_int(keys::total_score, 0);
  auto* rules = mission_initial_work::instance(app());
  bool score_reached = rules && score >= rules->score_required_val;
  // The count is read before the damage below, so 1 means this is the last enemy. With 3 left and
  // the score still short, a stays 0 and the bullet flies on. If the counter is not found, left is
  // 0 and the score alone decides.
  if (left == 1 || score_reached) end_flight();
  silence(&game_object());
  other.set_enabled(false);
  if (DamageManager* target = damage_of(other)) {
    target->hp -= kCriminalDamage;
    invoke("Set_Clot", 0);
  }
  if (other.kind() == ShapeKind::Box) show_head_shot_badge();
}

// Clearing DeadFlag reverses the glide: CameraGlide keeps repeating and takes its outward branch
// from the next step.
void bullet_follow_action::end_flight() {
  a = 1;
  if (BulletCamera) {
    if (auto* shake = BulletCamera->get_component<CameraShake>()) shake->set_enabled(true);
  }
  hide_bullet_model();
  DeadFlag = false;
}

// The model is the bullet's child 0. Its visuals go off while the bullet object itself stays
// active, since this component still has invokes to receive. The trail, the model's child 1, is
// deactivated whole.
void bullet_follow_action::hide_bullet_model() {
  GameObject* model = game_object().child(0);
  if (!model) return;
  for (int i = 0; i < 3; ++i) hide_mesh(model->child(i));
  hide_mesh(model);
  if (GameObject* trail = model->child(1)) trail->set_active(false);
  silence(model);
}

void bullet_follow_action::show_head_shot_badge() {
  if (Gun* gun = Gun::instance(app())) gun->head_shot_responsive();
}

// Detaches nothing; it starts the repeating glide. The limits inside CameraGlide end the movement,
// not a cancelled repeat.
void bullet_follow_action::GunParentNull() { invoke_repeating("CameraGlide", kGlideDelay, kGlideRate); }

void bullet_follow_action::CameraGlide() {
  // Done before the camera check, so that slow motion ends even when no camera is wired.
  time().time_scale = 1;
  if (!BulletCamera) return;
  Vec3 p = BulletCamera->local_position();
  // Each limit is tested before its step is added, so a value can pass it by up to one step. From
  // 0.005, smoothSpeed takes 83 steps of 0.009 to reach 0.752 and stop, about 1.7 s at the 0.02 s
  // rate.
  if (DeadFlag) {
    // In toward the bullet while it flies.
    if (smoothSpeed <= 0.75f) smoothSpeed += 0.009f;
    if (p.x <= -0.28f) p.x += 0.0025f;
    if (p.z <= -1.18f) p.z += 0.01f;
  } else {
    // Out and back once it has struck.
    if (p.x <= 2.21f) p.x += 0.005f;
    // From z -1.18 this takes 211 steps of 0.05, about 4.2 s, and stops at -11.73.
    if (p.z >= -11.69f) p.z -= 0.05f;
  }
  // Copies for the registered fields; the next step starts from the camera's own position, not
  // from these.
  DummyX = p.x;
  DummyY = p.y;
  DummyZ = p.z;
  BulletCamera->set_local_position(p);
}

// Switches no camera off: it enables the audio source on the script object, one second after
// strike_target.
void bullet_follow_action::CameraOff() {
  if (GameObject* script = app().find(names::Veltor_Script)) {
    if (auto* sound = script->get_component<AudioSource>()) sound->set_enabled(true);
  }
}

void bullet_follow_action::Set_Clot() {
  if (!Clot) return;
  // The clot is the wound the bullet left: it goes onto the part of the fallen body it struck (the
  // head on a head shot) and stays on it as the body falls, rather than hanging where the bullet
  // stopped. A body farther off than a person's reach is some earlier kill's.
  GameObject* part = nullptr;
  // One limit serves the whole search: a part found at 0.6 lowers it to 0.6, so a later body must
  // offer something nearer.
  float reach = kClotReach;
  for (GameObject* ragdoll : app().find_all_with_tag(tags::Ragdoll))
    nearest_body_part(*ragdoll, Clot->position(), part, reach);
  // With no part in reach the clot keeps its present parent.
  if (part) Clot->set_parent(part);
}

void bullet_follow_action::everyone_runs() {
  if (auto* rules = mission_initial_work::instance(app())) rules->run_fun();
}

// The running starts at once; the bike falls half a second later, and only when Var1 is 1. The
// bike is looked up after the wait, so it need not exist before then.
Sequence bullet_follow_action::DoThis20() {
  everyone_runs();
  if (app().statics<GunStatics>().Var1 != 1) co_return;
  co_await wait(kBikeFallDelay);
  if (GameObject* bike = app().find(kSportBike)) {
    if (auto* fall = bike->get_component<RotationTween>()) fall->set_enabled(true);
  }
}

void bullet_follow_action::DoThis25() {
  if (auto* rules = mission_initial_work::instance(app())) {
    rules->panic_fun();
    rules->run_fun();
  }
}

void bullet_follow_action::describe(ClassBuilder<bullet_follow_action>& c) {
  c.field("muzzle", &bullet_follow_action::muzzle)
      .field("smoothSpeed", &bullet_follow_action::smoothSpeed)
      .field("dis", &bullet_follow_action::dis)
      .field("a", &bullet_follow_action::a)
      .field("flag", &bullet_follow_action::flag)
      .field("DeadFlag", &bullet_follow_action::DeadFlag)
      .field("GunToBeShownOnFire", &bullet_follow_action::GunToBeShownOnFire)
      .field("MuzzleTobeShownOnFire", &bullet_follow_action::MuzzleTobeShownOnFire)
      .field("BulletToBeShown", &bullet_follow_action::BulletToBeShown)
      .field("BulletCamera", &bullet_follow_action::BulletCamera)
      .field("DummyX", &bullet_follow_action::DummyX)
      .field("DummyY", &bullet_follow_action::DummyY)
      .field("DummyZ", &bullet_follow_action::DummyZ)
      .field("Clot", &bullet_follow_action::Clot)
      .op("GunParentNull", &bullet_follow_action::GunParentNull)
      .op("CameraGlide", &bullet_follow_action::CameraGlide)
      .op("CameraOff", &bullet_follow_action::CameraOff)
      .op("Set_Clot", &bullet_follow_action::Set_Clot);
  // A number must stand in one list only, and 20 and 25 in neither, as they get their own
  // operations below. A number such as 9, found nowhere here, has no operation.
  for (int n : kRunMissions) c.op(reaction_name(n), &bullet_follow_action::everyone_runs);
  for (int n : kQuietMissions) c.op(reaction_name(n), &bullet_follow_action::no_reaction);
  c.op(reaction_name(20), &bullet_follow_action::DoThis20)
      .op(reaction_name(25), &bullet_follow_action::DoThis25);
}

}  // namespace game
