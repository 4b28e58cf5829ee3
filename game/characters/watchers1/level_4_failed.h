// The gunman and the talking group: the gunman is the target; when he reaches the group he draws,
// the civilians flee three seconds later and he runs five seconds after that. Losing one of the
// civilians (but the first) loses the mission.
#pragma once

#include <vector>

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_4_failed : public FirstGenerationWatcher {
 public:
  static constexpr float kFleeDelay = 3.0f;
  static constexpr float kGunmanRunDelay = 5.0f;

  std::vector<eng::Ref<eng::GameObject>> civil;
  eng::Ref<eng::GameObject> civil_enemy;
  eng::Ref<eng::GameObject> goal_1;  // not read
  eng::Ref<eng::GameObject> gun;

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  eng::Sequence wait();
  eng::Sequence wait_1();

  static void describe(eng::ClassBuilder<level_4_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
};

}  // namespace game
