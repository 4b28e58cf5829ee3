// Shows on the workshop rifles the part models the player has equipped in the older workshop.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Gun_modyfying : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> gun_1_Scope;
  std::vector<eng::Ref<eng::GameObject>> gun_1_Muzzle;
  std::vector<eng::Ref<eng::GameObject>> gun_1_Magazine;
  std::vector<eng::Ref<eng::GameObject>> gun_2_Scope;
  std::vector<eng::Ref<eng::GameObject>> gun_2_Muzzle;
  std::vector<eng::Ref<eng::GameObject>> gun_2_Magazine;

  void start() override;

  static void describe(eng::ClassBuilder<Gun_modyfying>& c);
};

}  // namespace game
