// Counts the enemies still to be killed and decides, every frame, when the mission's objective is
// met; then it calls the completion entry of the outcome controller on the same object.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class EnemyCounter;
class mission_initial_work;

// The game's static fields of the enemy counter.
struct EnemyCounterStatics {
  eng::Ref<EnemyCounter> instance;
};

class EnemyCounter : public eng::Component {
 public:
  // Enemies still to be killed; missions without a count in the mission table keep the value
  // stored with the scene.
  int TotalEnemies = 0;
  bool flag = true;  // cleared once the completion test has been made

  static EnemyCounter* instance(eng::App& app);

  void on_create() override;
  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<EnemyCounter>& c);

 private:
  // Step 6 of the completion test: whether the rifle's counters meet the rules.
  bool objective_met(const mission_initial_work& r) const;
  void set_tutorial_flags(int mission_index);
  void complete();
};

}  // namespace game
