// Mission 27, the three roof guards: once one is down everyone panics and the armed ones shoot at
// the player; the partner of a fallen shirt keeps firing, 15 health a shot every 1.2 s.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level27Work : public eng::Component {
 public:
  static constexpr float kArmDelay = 2.0f;
  static constexpr int kFireAt = 2;
  static constexpr float kAnimationDelay = 1.0f;
  static constexpr float kFirstShotDelay = 1.0f;
  static constexpr float kFlashTime = 0.2f;
  static constexpr float kShotGap = 1.0f;
  static constexpr float kShotDamage = 15.0f;

  eng::Ref<eng::GameObject> BlueShirt;
  eng::Ref<eng::GameObject> GreyShirt;
  eng::Ref<eng::GameObject> Black;
  // Nothing reads the guards' weapons.
  eng::Ref<eng::GameObject> GreyGun1;
  eng::Ref<eng::GameObject> GreyGun2;
  eng::Ref<eng::GameObject> BlueGun1;
  eng::Ref<eng::GameObject> BlueGun2;
  eng::Ref<eng::GameObject> BlueMuzzle;
  eng::Ref<eng::GameObject> GreyMuzzle;
  float PlayerHealth = 100;
  bool flag1 = false;
  bool flag2 = false;
  bool DeadFlag = true;

  void start() override;
  void update() override;

  void SetFlag();
  void DoAnimation();
  void MuzzleOnBlue();
  void BlueMuzzleOff();
  void MuzzleOnGrey();
  void GreyMuzzleOff();

  static void describe(eng::ClassBuilder<Level27Work>& c);

 private:
  bool may_fire(const eng::Ref<eng::GameObject>& shooter) const;
};

}  // namespace game
