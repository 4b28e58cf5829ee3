// Mission 41, the score run: assassins break cover in three waves once the first enemy is down
// (seven left), everyone halts once the last is down, and the score shows on the screen all along.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level41Work : public eng::Component {
 public:
  static constexpr float kArmDelay = 1.0f;
  static constexpr int kFirstWaveAt = 7;
  static constexpr float kFirstWaveDelay = 1.0f;
  static constexpr float kSecondWaveDelay = 2.0f;
  static constexpr float kThirdWaveDelay = 5.0f;
  static constexpr float kStopDelay = 0.1f;

  eng::Ref<eng::GameObject> WhiteAssasin1;
  eng::Ref<eng::GameObject> WhiteAssasin2;
  eng::Ref<eng::GameObject> BlackAssasin1;
  eng::Ref<eng::GameObject> BlackAssasin2;
  // Nothing reads these two.
  eng::Ref<eng::GameObject> dummy;
  eng::Ref<eng::GameObject> dummy2;
  bool flag = false;
  bool death_flag = false;
  eng::Ref<eng::GameObject> WhiteAssasin3;
  eng::Ref<eng::GameObject> WhiteAssasin4;
  eng::Ref<eng::GameObject> WhiteAssasin5;
  eng::Ref<eng::GameObject> BlackAssasin3;
  eng::Ref<eng::GameObject> BlackAssasin4;
  eng::Ref<eng::GameObject> BlackAssasin5;

  void start() override;
  void update() override;

  void SetFlag();
  void StartRun();
  void Next3tartRun();
  void Next3tartRun2();
  void StopRun();

  static void describe(eng::ClassBuilder<Level41Work>& c);
};

}  // namespace game
