// Keeps its object turned toward the briefing camera.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class look : public eng::Component {
 public:
  static constexpr const char* kBriefingCamera = "briefing_cam";

  eng::Ref<eng::GameObject> target;

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<look>& c);
};

}  // namespace game
