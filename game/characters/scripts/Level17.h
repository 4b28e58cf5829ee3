// Mission 17, the getaway car: once a shot hits the car it stops, its wheels stop turning, the
// door swings open and the criminals get out one after the other. Sits disabled on the mission's
// root; shot resolution enables it when a shot hits "Real Car".
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level17 : public eng::Component {
 public:
  static constexpr float kDoorOpenDelay = 1.5f;
  static constexpr float kStepDelay = 3.0f;
  // The first four children of Tyre are the car's wheels.
  static constexpr int kWheelCount = 4;

  eng::Ref<eng::GameObject> Smoke;  // nothing reads it
  eng::Ref<eng::GameObject> Path;   // nothing reads it
  eng::Ref<eng::GameObject> Tyre;
  eng::Ref<eng::GameObject> Target1;
  eng::Ref<eng::GameObject> Target2;
  eng::Ref<eng::GameObject> Target1_2;
  eng::Ref<eng::GameObject> Target2_2;
  eng::Ref<eng::GameObject> Door;
  eng::Ref<eng::GameObject> RedImage;

  void start() override;

  void DoorOpen();
  void MyFun();
  void MyFun1();

  static void describe(eng::ClassBuilder<Level17>& c);

 private:
  void stop_wheels();
  void show_hint();
};

}  // namespace game
