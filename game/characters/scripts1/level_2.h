// The parcel swap: when the civilian reaches the spot, the parcel he carried is the one he left.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class level_2 : public eng::Component {
 public:
  eng::Ref<eng::GameObject> p1, p2;

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<level_2>& c);
};

}  // namespace game
