// The gangster and the security man: killing the gangster wins, killing the security man loses;
// the gangster is tested first.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class level_17 : public eng::Component {
 public:
  eng::Ref<eng::GameObject> civil_security, civil_gangster;
  bool check = true;
  bool temp = false;

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<level_17>& c);
};

}  // namespace game
