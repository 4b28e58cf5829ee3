// The older 22-mission list: each mission has a locked, a current and a cleared button object,
// shown by the missions cleared so far; a pressed button stores its mission's name and number.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class unlock_level : public eng::Component {
 public:
  using Items = std::vector<eng::Ref<eng::GameObject>>;
  static constexpr int kMissions = 22;

  Items lock_btn, current_btn, cleared_btn, locked_btn;

  void start() override;

  void set_level_name(std::string name);
  void set_level_number(int n);

  static void describe(eng::ClassBuilder<unlock_level>& c);
};

}  // namespace game
