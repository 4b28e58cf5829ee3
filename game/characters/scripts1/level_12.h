// The bomber among civilians: five people talk in a group while the bomber walks up to them.
// Killing him wins (unless the bomb was hit), losing one of the civilians (but the first) loses,
// and if he reaches the group his bomb goes off three seconds later, leaving only dead bodies,
// and the mission is lost three seconds after that.
#pragma once

#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Component.h"

namespace game {

class level_12 : public eng::Component {
 public:
  static constexpr float kFuse = 3.0f;
  static constexpr float kAfterBlast = 3.0f;

  std::vector<eng::Ref<eng::GameObject>> civil;
  std::vector<eng::TemplateRef> civil_ragdols;  // one dead body per civilian
  eng::Ref<eng::GameObject> civil_enemy;
  eng::TemplateRef civil_enemy_ragdoll;
  eng::Ref<eng::GameObject> goal_1;  // not read
  eng::Ref<eng::GameObject> gun;
  eng::Ref<eng::GameObject> Explosion;
  eng::Ref<eng::GameObject> Explosion_2;
  bool check = true;
  bool temp = false;

  void start() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  eng::Sequence wait_2();
  eng::Sequence wait_3();

  static void describe(eng::ClassBuilder<level_12>& c);

 private:
  void report(bool complete);
  void replace_with_body(const eng::Ref<eng::GameObject>& person, const eng::TemplateRef& body);
};

}  // namespace game
