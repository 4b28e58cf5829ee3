// The target who leaves town by car: once he reaches it, the door swings open, he gets in and the
// car's path starts; three seconds later the door closes and, if he is still alive, he got away.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class RotationTween;
}

namespace game {

class Level12FailDueToLostTarget : public eng::Component {
 public:
  // Game seconds between getting in and the door closing behind him.
  static constexpr float kDoorCloseDelay = 3.0f;

  eng::Ref<eng::GameObject> Door;  // carries the door's rotation tween
  eng::Ref<eng::GameObject> CarPath;
  eng::Ref<eng::GameObject> Target;
  float Level12Time = 0;  // an editor value that nothing reads

  // Bound in the scene to the target reaching the car.
  void MyFun12();
  void Do12();

  static void describe(eng::ClassBuilder<Level12FailDueToLostTarget>& c);

 private:
  // The door's rotation tween, or null after one line naming the operation.
  eng::RotationTween* door_tween(const char* op) const;
};

}  // namespace game
