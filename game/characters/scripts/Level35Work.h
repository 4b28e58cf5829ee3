// Mission 35, the informants held at gunpoint: once a gunman is shot the others open fire, the man
// in green in the chair gets up and flees; if the hostages' time runs out while all four gunmen still
// stand, the hostages are killed.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level35Work : public eng::Component {
 public:
  static constexpr float kArmDelay = 2.0f;
  static constexpr float kFireDelay = 1.5f;
  static constexpr float kGreenRunDelay = 3.0f;
  // One gunman down.
  static constexpr int kFirstDown = 3;
  static constexpr int kLastOne = 1;
  // All four still stand.
  static constexpr int kAllFour = 4;
  // The child of "Characters" restarted when the hostages die.
  static constexpr int kHostageDeathChild = 6;

  eng::Ref<eng::GameObject> TargetGreen;
  eng::Ref<eng::GameObject> TargetBlack;
  eng::Ref<eng::GameObject> TargetWhite;
  eng::Ref<eng::GameObject> TargetOrange;
  bool flag = false;
  bool flag1 = false;
  bool flag_green = true;
  eng::Ref<eng::GameObject> OrangeGun1;
  eng::Ref<eng::GameObject> OrangeGun2;
  eng::Ref<eng::GameObject> BlackGun1;
  eng::Ref<eng::GameObject> BlackGun2;
  eng::Ref<eng::GameObject> WhiteGun1;
  eng::Ref<eng::GameObject> WhiteGun2;
  eng::Ref<eng::GameObject> Chair1;
  eng::Ref<eng::GameObject> Chair2;
  bool DeadFlag = true;        // nothing reads it
  float PlayerHealth = 100;    // nothing reads it: the gunmen's fire costs no health here
  bool DecreaseHealth = true;  // cleared by the firing steps; nothing reads it
  eng::Ref<eng::GameObject> GreenPath;

  void start() override;
  void update() override;

  void SetFlag();
  void DoAnimation();
  void StartFiring1();
  void StartFiring2();
  void StartFiring3();
  void StartFiring4();
  void StartGreenRun();
  void DieHostages();

  static void describe(eng::ClassBuilder<Level35Work>& c);

 private:
  void black_fires();
  void orange_fires();
  void white_fires();
  // The man in green leaves his chair, nervous, and runs 3 s later.
  void green_startled();
};

}  // namespace game
