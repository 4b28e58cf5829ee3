// A breakable piece of scenery: a scene binding's Destruct takes away both of its parts.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Destroyer : public eng::Component {
 public:
  bool isDestructable = false;  // nothing reads it
  float DestroyAfter = 0;       // nothing reads it
  eng::Ref<eng::GameObject> main;
  eng::Ref<eng::GameObject> second;

  void Destruct();

  static void describe(eng::ClassBuilder<Destroyer>& c);
};

}  // namespace game
