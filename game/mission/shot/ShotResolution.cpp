/*
 * Carries a rifle shot from the trigger to its outcome. shoot() fires, each bullet's ray hit goes
 * through resolve(), and the bullet budget is checked last. resolve() picks a branch by collider
 * shape and tag, hands Criminal hits to group_rules(), and finishes with miss_check(). The result
 * is left in the shared GunStatics: decisive() clears Active and fail() sets Var1 to 2, and either
 * one stops later shots. Scores are written to the prefs as they change, and group_rules() reads
 * the total back from there.
 */
#include "game/mission/shot/ShotResolution.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/LevelAIScript.h"
#include "game/characters/scripts/Level17.h"  // the getaway car once it is hit
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/explosive_barrel.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

namespace {

// Colliders a miss on which alerts nobody: a head collider and the getaway car's tyre.
constexpr const char* kHeadName = "Head";
constexpr const char* kTyreName = "RTyre";
constexpr const char* kDrunkFlag = "Drunk";
constexpr const char* kShootFlag = "Shoot";
// The mission whose innocent hit stops the running paths, and the one whose innocent hit makes
// everyone run.
constexpr int kRunPathsMission = 30;
constexpr int kTutorialMission = 0;

}  // namespace

// The rules are looked up once, here. rules_ may be null, so new code must test it before use, as
// the methods below do.
ShotResolution::ShotResolution(Gun& gun)
    : gun_(gun), app_(gun.app()), rules_(mission_initial_work::instance(app_)) {}

void ShotResolution::shoot() {
  GunStatics& st = Gun::statics(app_);
  // A failed mission takes no more shots (the fire control is hidden from then on).
  if (!st.Active || st.Var1 == 2) return;
  // Fire before checking the budget: this shot's bullets must be counted, and a decisive hit
  // clears Active, which lets the last allowed bullet win instead of failing the mission.
  fire();
  bullet_budget();
}

void ShotResolution::fire() {
  Gun& g = gun_;
  // Only a chambered bullet in the Ready state fires; the fire rate is compared with the clock alone.
  if (!(g.time().time > g.FireRate && g.gunState == Gun::kReady && g.AmmoIn > 0)) return;
  if (g.FPSmotor) g.FPSmotor->stunY = g.KickPower;
  g.play_sound(g.SoundGunFire);
  // Each pass counts as one bullet towards the budget, even if its ray hits nothing. With
  // BulletNum 3, one shot adds 3 to bullets_fired.
  for (int i = 0; i < g.BulletNum; ++i) {
    if (g.Bullets.empty()) continue;
    ++g.bullets_fired;
    if (g.MyScope)
      if (auto* scope_anim = g.MyScope->get_component<Animation>())
        if (scope_anim->has_clip(Gun::kScopeAnimation)) scope_anim->play(Gun::kScopeAnimation);
    Camera* cam = Camera::main(app_);
    if (!cam) continue;
    GameObject& eye = cam->game_object();
    Ray ray{eye.position(), eye.forward()};
    auto hit = app_.system<PhysicsWorld>().raycast(ray, Gun::kRayLength);
    // A ray that hits nothing skips resolve(), so it neither spawns a tracer nor alerts the level.
    if (!hit) continue;
    resolve(*hit);
  }
  g.boltout = false;
  if (!g.SemiAuto) {
    g.gunState = Gun::kCooldown;
    --g.AmmoIn;
  } else {
    // The next round is chambered at once: with Clip at 5, AmmoIn stays 1 and Clip drops to 4.
    g.eject_shell();
    if (g.Clip < 1) {
      g.gunState = Gun::kReloadStart;
    } else {
      g.AmmoIn = 1;
      --g.Clip;
    }
  }
  // An empty clip replaces the cooldown state set above with the start of a reload.
  if (g.Clip < 1) g.gunState = Gun::kReloadStart;
}

void ShotResolution::bullet_budget() {
  GunStatics& st = Gun::statics(app_);
  if (total_enemies() <= 0 || !st.Active || !rules_ || !rules_->bullet_check) return;
  // With a limit of 5, the fifth bullet fails the mission unless it has already ended the action.
  // The check does not apply when no enemies are counted.
  if (gun_.bullets_fired >= rules_->bullets_check_number) fail_mission();
}

void ShotResolution::fail_mission() {
  // These are the steps of fail() without a struck object: no hit points are taken and
  // InnocentName keeps its value.
  Gun::statics(app_).Var1 = 2;
  if (GameObject* script = app_.find(names::Veltor_Script))
    if (auto* outcome = script->get_component<GameStat>()) outcome->FailFun();
  gun_.hide_controls();
  alert_level();
}

void ShotResolution::resolve(const RaycastHit& hit) {
  GunStatics& st = Gun::statics(app_);
  GameObject& obj = hit.object();
  const std::string tag = obj.tag();
  const std::string name = obj.name();
  const bool box = hit.collider->kind() == ShapeKind::Box;
  const bool headshot_rule = rules_ && rules_->headshot;
  const bool running_rule = rules_ && rules_->running_killing;
  bool tracer = false;

  if (tag == tags::barrel)
    if (auto* barrel = obj.get_component_in_parent<explosive_barrel>()) barrel->explode();

  if (box && tag != tags::Criminal) {
    // Every box collider outside a group is the head of a single target, whatever its tag.
    if (!running_rule) {
      count_head();
      // MyFun runs directly here, so decisive() is told not to schedule it a second time.
      gun_.MyFun();
      decisive(1, hit, false);
      end_shooting();
    } else if (target_running(obj)) {
      count_head();
      ++st.running_killing_counter;
      decisive(1, hit);
      end_shooting();
    } else {
      // Under the running rule a target that stands still fails the mission, even when hit in the
      // head.
      fail(kBodyDamage, obj);
    }
  } else if (!box && tag == tags::floor && !headshot_rule) {
    // The floor tag is scored as a body hit here, worth 100 points, and not as a hit on the
    // ground.
    add_score(keys::body_shot_score, gun_.body_shot_score, kBodyPoints);
    if (!running_rule) {
      decisive(1, hit);
      end_shooting();
    } else if (target_running(obj)) {
      ++st.running_killing_counter;
      decisive(1, hit);
      end_shooting();
    } else {
      fail(kBodyDamage, obj);
    }
  } else if (!box && tag == tags::floor) {
    // With the headshot rule on, a body hit still earns its points but fails the mission.
    add_score(keys::body_shot_score, gun_.body_shot_score, kBodyPoints);
    fail(kBodyDamage, obj);
  } else if (!box && tag == tags::floor1) {
    fail(kBodyDamage, obj);
    int level = app_.prefs().get_int(keys::level_num);
    if (level == kTutorialMission && rules_) rules_->run_fun();
    if (level == kRunPathsMission)
      if (GameObject* paths = app_.find(names::Paths_Run))
        for (int i = 0; i < 2; ++i)
          if (GameObject* path = paths->child(i)) path->set_active(false);
    end_shooting();
  } else if (!box && tag == tags::heli) {
    // The helicopter ends the shooting and alerts the level, which decides the outcome.
    lower_hp(obj, kBodyDamage);
    // Like fail(), but without calling FailFun.
    st.Var1 = 2;
    gun_.hide_controls();
    st.InnocentName = name;
    alert_level();
    end_shooting();
  } else {
    // Criminal hits also arrive here, whatever the collider's shape, since the branches above
    // exclude that tag. They get their tracer now and their consequences in group_rules() below.
    spawn_tracer();
    tracer = true;
  }

  // This test goes by name and runs in addition to whichever branch handled the tag above.
  if (name == names::Real_Car) {
    if (GameObject* car_level = app_.find(names::Level_17_new_Clone))
      if (auto* script = car_level->get_component<Level17>()) script->set_enabled(true);
    if (rules_) rules_->halt_car_fun();
  }

  if (tag == tags::Criminal) {
    group_rules(hit, box);
  } else if (gun_.a == 0 && !tracer) {
    // Reached after a failing hit that did not call end_shooting(), such as a standing target
    // under the running rule.
    spawn_tracer();
  }

  miss_check(tag, name);
}

void ShotResolution::group_rules(const RaycastHit& hit, bool head) {
  GunStatics& st = Gun::statics(app_);
  PrefsStore& prefs = app_.prefs();
  GameObject& obj = hit.object();
  // Hit points and enemy count are read before this bullet does any damage; the life checks below
  // rely on the values from before the hit.
  const int h = hp_of(obj);
  const int enemies = total_enemies();

  // This value stands while the fight goes on; decisive() and fail() overwrite it.
  st.Var1 = 5;
  if (head) {
    count_head();
    add_score(keys::total_score, gun_.total_score, kHeadPoints);
    gun_.head_shot_person_name = obj.name();
    if (rules_ && obj.name() == rules_->head_shot_char_name) prefs.set_string(keys::person, obj.name());
  } else {
    add_score(keys::total_score, gun_.total_score, kBodyPoints);
    add_score(keys::body_shot_score, gun_.body_shot_score, kBodyPoints);
  }

  const bool score_based = rules_ && rules_->score_based_level_check;
  const int required = rules_ ? rules_->score_required_val : 0;
  // Read after add_score() above, so this bullet's points count: a total of 400 plus a body hit
  // meets a requirement of 500.
  const int score = prefs.get_int(keys::total_score);
  // Reaching the required score ends a group fight early, with enemies still left, once the struck
  // one has 200 hit points or fewer.
  if (enemies > 1 && h <= kDrunkHp && score_based && score >= required) {
    decisive(1, hit);
    end_shooting();
    return;
  }

  if (enemies != 1 || h > kDrunkHp) {
    // From 300 hit points, a first body hit leaves 200. The second finds exactly 200, sets the
    // flag, arms the partner and leaves 100.
    if (h == kDrunkHp) {
      if (auto* animator = obj.get_component_in_parent<Animator>()) animator->set_bool(kDrunkFlag, true);
      arm_partner(obj);
    }
    if (!head) {
      lower_hp(obj, kBodyDamage);
    } else if (st.Active) {
      lower_hp(obj, kHeadDamage);
      gun_.head_shot_responsive();
    }
    // The group fight goes on: the rifle stays with the player.
    st.dummyVar = 0;
    return;
  }

  // The last enemy on its last life.
  if (score_based) {
    if (score < required) {
      fail(kHeadPoints, obj);
    } else {
      decisive(1, hit);
      end_shooting();
    }
    return;
  }
  const bool running_rule = rules_ && rules_->running_killing;
  // Shared by the rule sets with and without the headshot requirement: a running target is a
  // decisive kill, a standing one a failure.
  auto running_kill = [&] {
    if (target_running(obj)) {
      ++st.running_killing_counter;
      decisive(1, hit);
      end_shooting();
    } else {
      fail(kBodyDamage, obj);
    }
  };
  if (!rules_ || !rules_->headshot) {
    if (!head) {
      // At 200 hit points a body hit only lowers them to 100; the next one finds 100 and is
      // decisive.
      if (h > kBodyDamage)
        lower_hp(obj, kBodyDamage);
      else
        decisive(4, hit);
    } else if (!running_rule) {
      decisive(4, hit);
    } else {
      running_kill();
    }
    return;
  }
  // count_head() has already run for this bullet, so with a range of 3 the third head hit passes.
  if (st.HeadshotCounter < rules_->head_shot_range) {
    fail(kHeadPoints, obj);
  } else if (running_rule) {
    running_kill();
  } else if (rules_->head_shot_char_specfic) {
    // The name was stored by the latest head hit on a Criminal, which is this bullet if it struck
    // a head.
    if (gun_.head_shot_person_name == rules_->head_shot_char_name)
      decisive(4, hit);
    else
      fail(kBodyDamage, obj);
  } else {
    decisive(4, hit);
  }
}

// Works for one fixed pair: hitting either criminal makes the other turn to the player's cube and
// shoot. Any other name changes nothing.
void ShotResolution::arm_partner(GameObject& hit_object) {
  std::string partner_name;
  int gun_number = 0;
  if (hit_object.name() == names::Fat_Criminal) {
    partner_name = names::Black_Criminal;
    gun_number = 3;
  } else if (hit_object.name() == names::Black_Criminal) {
    partner_name = names::Fat_Criminal;
    gun_number = 2;
  } else {
    return;
  }
  GameObject* partner = app_.find(partner_name);
  if (!partner) return;
  if (auto* animator = partner->get_component<Animator>()) animator->set_bool(kShootFlag, true);
  if (GameObject* aim = app_.find_with_tag(tags::PlayerCube)) partner->look_at(aim->position());
  GameObject* weapon = app_.find(names::Enemy_Gun_n(gun_number));
  if (!weapon) return;
  // Without a pose object the weapon stays where it is, but its first child is still activated.
  if (GameObject* pose = app_.find(names::Gun_Pos_n(gun_number))) {
    weapon->set_position(pose->position());
    weapon->set_euler_angles(pose->euler_angles());
  }
  if (GameObject* flash = weapon->child(0)) flash->set_active(true);
}

// Records the kill and closes the action without lowering hit points. Callers pass the outcome
// code that ends up in Var1.
void ShotResolution::decisive(int code, const RaycastHit& hit, bool schedule_hand_over) {
  GunStatics& st = Gun::statics(app_);
  GameObject& obj = hit.object();
  if (schedule_hand_over) gun_.invoke("MyFun", kHandOverDelay);
  if (gun_.go) {
    // Attach first, then place, so that the hit point is the position that remains.
    gun_.go->set_parent(&obj);
    gun_.go->set_position(hit.point);
  }
  gun_.MyEnemy = &obj;
  if (gun_.MyScope) gun_.MyScope->set_active(false);
  st.dummyVar = 1;
  st.Var1 = code;
  // From here shoot() returns at once and bullet_budget() can no longer fail the mission.
  st.Active = false;
  gun_.hide_controls();
  if (gun_.CFCanvas)
    if (auto* canvas = gun_.CFCanvas->get_component<Canvas>()) canvas->set_enabled(false);
}

// Active is left unchanged; it is Var1 at 2 that makes shoot() refuse further shots.
void ShotResolution::fail(int damage, GameObject& hit_object) {
  lower_hp(hit_object, damage);
  GunStatics& st = Gun::statics(app_);
  st.Var1 = 2;
  if (GameObject* script = app_.find(names::Veltor_Script))
    if (auto* outcome = script->get_component<GameStat>()) outcome->FailFun();
  gun_.hide_controls();
  st.InnocentName = hit_object.name();
  alert_level();
}

void ShotResolution::count_head() {
  ++Gun::statics(app_).HeadshotCounter;
  add_score(keys::head_shot_score, gun_.head_shot_score, kHeadPoints);
}

void ShotResolution::end_shooting() { gun_.a = 1; }

void ShotResolution::add_score(std::string_view key, int& field, int points) {
  field += points;
  // The stored value is replaced by the gun's running total, not added to.
  app_.prefs().set_int(key, field);
}

void ShotResolution::spawn_tracer() {
  if (gun_.Bullets.empty() || !gun_.NormalCamera) return;
  Camera& cam = *gun_.NormalCamera;
  Rect px = cam.pixel_rect();
  // The centre of the view on the near plane: a rectangle at x 0 with width 1920 gives x 960.
  Vec3 point = cam.screen_to_world_point({px.x + px.w / 2, px.y + px.h / 2, cam.near_clip});
  if (GameObject* tracer = app_.spawn(gun_.Bullets.path, point, cam.game_object().rotation()))
    app_.destroy(*tracer, gun_.LifeTimeBullet);
}

void ShotResolution::miss_check(std::string_view tag, std::string_view name) {
  // Hits on these tags have been dealt with in resolve() and do not count as misses.
  if (tag == tags::floor || tag == tags::floor1 || tag == tags::floor2 || tag == tags::Criminal) return;
  if (name == kHeadName || name == kTyreName) return;
  if (rules_ && rules_->show_bullet_lost_img)
    if (mission_briefing_script* briefing = mission_briefing_script::instance(app_);
        briefing && briefing->bullet_lost_img)
      briefing->bullet_lost_img->set_active(true);
  alert_level();
  // The triggers are enabled before they are asked to react to the current level.
  if (LevelAIScript* level_ai = level_triggers())
    level_ai->direct_reaction(app_.prefs().get_int(keys::level_num));
}

LevelAIScript* ShotResolution::level_triggers() const {
  GameObject* levels = app_.find(names::Levels);
  return levels ? levels->get_component<LevelAIScript>() : nullptr;
}

void ShotResolution::alert_level() {
  if (LevelAIScript* level_ai = level_triggers()) level_ai->set_enabled(true);
}

bool ShotResolution::target_running(GameObject& hit_object) const {
  auto* ai = hit_object.get_component_in_parent<Behaviour_AI>();
  // A target without the AI component counts as standing, which fails the mission under the
  // running rule.
  return ai && ai->run;
}

int ShotResolution::hp_of(GameObject& hit_object) const {
  auto* health = hit_object.get_component_in_parent<DamageManager>();
  // No damage manager reads as 0, which group_rules() treats as a last life.
  return health ? health->hp : 0;
}

void ShotResolution::lower_hp(GameObject& hit_object, int damage) {
  // The result may fall below 0: a head hit of 201 on 200 hit points leaves -1.
  if (auto* health = hit_object.get_component_in_parent<DamageManager>()) health->hp -= damage;
}

int ShotResolution::total_enemies() const {
  GameObject* script = app_.find(names::Veltor_Script);
  auto* counter = script ? script->get_component<EnemyCounter>() : nullptr;
  // A missing counter gives 0, which switches off the bullet budget and keeps group_rules() on its
  // continuing path.
  return counter ? counter->TotalEnemies : 0;
}

}  // namespace game
