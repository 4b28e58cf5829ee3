// Mission 22, the gangster's car: it arrives, stops, he steps out and walks off, and the car drives
// on. The level AI triggers read target_on_ground: only once he is out does everyone run.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level22Work;

// The game's static fields of the car sequence.
struct Level22WorkStatics {
  eng::Ref<Level22Work> instance;
};

class Level22Work : public eng::Component {
 public:
  static constexpr float kHaltDelay = 2.0f;
  static constexpr float kStepOutDelay = 1.0f;
  static constexpr float kWalkDelay = 2.0f;
  static constexpr float kDriveOnDelay = 2.0f;

  eng::Ref<eng::GameObject> RealTarget;
  eng::Ref<eng::GameObject> TargetCar;
  float TimeToEnableCar = 0;
  float TimeToEnableTarget = 0;
  bool target_on_ground = false;

  static Level22Work* instance(eng::App& app);

  void start() override;

  void EnableTargetCar();
  void EnableTarget();
  void MyFun();
  void myfun_2();
  void EnableTargetPath();
  void StartCarAgain();

  static void describe(eng::ClassBuilder<Level22Work>& c);
};

}  // namespace game
