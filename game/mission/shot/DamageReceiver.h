// What every damageable character shares: hit points, the dead-body (ragdoll) variants that replace
// it when it dies, posed exactly like it, and the points its death is worth to the score keeper.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class DamageReceiver : public eng::Component {
 public:
  // Index of the head-shot dead body, where a character has one; its death is worth five times more.
  static constexpr int kHeadShotBody = 2;

  // Dead-body variants.
  std::vector<eng::TemplateRef> deadbody;
  // A clip name kept for the content; the game never plays it.
  std::string hitsound;
  int hp = 100;
  int Score = 10;
  // Distance of the last damaging hit, handed to the score keeper with the death.
  float distancedamage = 0;
  // Called once when the character dies, as the layout wires them: a stage guard's death is told to
  // its walker (its EnemyHit), which counts it down with the stage.
  std::vector<eng::Ref<eng::GameObject>> on_death_targets;
  std::vector<std::string> on_death_calls;

  void on_create() override;
  void update() override;

  void ApplyDamage(int damage, eng::Vec3 velocity, float distance);
  // The same, and a character brought to 0 or below dies at once with dead-body `suffix`.
  void ApplyDamage(int damage, eng::Vec3 velocity, float distance, int suffix);
  // Replaces the character with dead body `index` (none when out of range) and pays the score keeper.
  void Die(int index);
  bool dead() const { return dead_; }

  // Sets a copy's pose, and recursively that of each of its children, to the pose of the source's
  // child of the same name.
  static void copy_pose(const eng::GameObject& source, eng::GameObject& copy);

  static void describe(eng::ClassBuilder<DamageReceiver>& c);

 protected:
  // How long the dead body lies before it is removed.
  virtual float dead_body_lifetime() const = 0;
  // Takes the living character out of the scene.
  virtual void remove_character() = 0;

 private:
  bool dead_ = false;
};

}  // namespace game
