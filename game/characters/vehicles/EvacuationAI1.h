// The twin of EvacuationAI that some scenes carry: the same smooth turn toward where its navigation
// agent walks.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class NavAgent;
}  // namespace eng

namespace game {

class EvacuationAI1 : public eng::Component {
 public:
  float delay = 0;                   // read by nothing
  eng::Ref<eng::Animator> animator;  // taken at creation; read by nothing else
  eng::Ref<eng::NavAgent> agent;     // taken at creation

  void on_create() override;
  void update() override;

  static void describe(eng::ClassBuilder<EvacuationAI1>& c);
};

}  // namespace game
