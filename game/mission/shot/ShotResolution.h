// What one shot of the rifle does: the ray from the centre of the view, the classification of what
// it hits (a box collider is a head, the tag decides the rest), the group rules, scoring, damage,
// and whether the shot ends with a decisive kill, fails the mission or alerts the level.
#pragma once

#include <string_view>

#include "engine/core/App.h"

namespace eng {
struct RaycastHit;
}

namespace game {

class Gun;
class LevelAIScript;
class mission_initial_work;

class ShotResolution {
 public:
  static constexpr int kHeadPoints = 200;
  static constexpr int kBodyPoints = 100;
  static constexpr int kHeadDamage = 201;
  static constexpr int kBodyDamage = 100;
  static constexpr float kHandOverDelay = 0.001f;
  // A character at exactly this many hit points is on its last life but one.
  static constexpr int kDrunkHp = 200;

  explicit ShotResolution(Gun& gun);

  // The whole Shoot operation: fire if the action allows, then check the bullet budget.
  void shoot();
  // Classifies one ray hit and applies its consequences.
  void resolve(const eng::RaycastHit& hit);

  // Fails the mission for the rifle: outcome 2, the outcome controller's FailFun, the controls
  // hidden and the level alerted.
  void fail_mission();

 private:
  void fire();
  void bullet_budget();
  void group_rules(const eng::RaycastHit& hit, bool head);
  void decisive(int code, const eng::RaycastHit& hit, bool schedule_hand_over = true);
  void fail(int damage, eng::GameObject& hit_object);
  void count_head();
  void end_shooting();
  void spawn_tracer();
  void arm_partner(eng::GameObject& hit_object);
  void miss_check(std::string_view tag, std::string_view name);
  void alert_level();
  // The level triggers on "Levels", or null.
  LevelAIScript* level_triggers() const;
  bool target_running(eng::GameObject& hit_object) const;
  int hp_of(eng::GameObject& hit_object) const;
  void lower_hp(eng::GameObject& hit_object, int damage);
  int total_enemies() const;
  void add_score(std::string_view key, int& field, int points);

  Gun& gun_;
  eng::App& app_;
  mission_initial_work* rules_ = nullptr;
};

}  // namespace game
