// Mission 43, the runner and two pairs of lookouts: the boss walks off along his waypoints, and when
// one lookout of a pair is shot his partner turns on the player and fires until the player's health
// is gone (the mission is lost) or he is shot too.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level43Work : public eng::Component {
 public:
  static constexpr float kHideBossDelay = 0.5f;
  static constexpr float kArmDelay = 1.0f;
  static constexpr float kOpenFireDelay = 2.0f;
  static constexpr float kFirstHitDelay = 0.5f;
  static constexpr float kHitInterval = 1.0f;
  static constexpr float kHealthPerHit = 5.0f;

  eng::Ref<eng::GameObject> Boss;
  eng::Ref<eng::GameObject> Blue;
  eng::Ref<eng::GameObject> Black;
  eng::Ref<eng::GameObject> White;
  eng::Ref<eng::GameObject> BlackBald;
  bool flag1 = false;
  bool flag2 = false;
  eng::Ref<eng::GameObject> PlayerCube;
  // Muzzle flashes: each carries a scale tween, and playing it is one flash.
  eng::Ref<eng::GameObject> BlackMuzzle;
  eng::Ref<eng::GameObject> BlueMuzzle;
  eng::Ref<eng::GameObject> BlackBaldMuzzle;
  eng::Ref<eng::GameObject> WhiteMuzzle;
  float PlayerHealth = 100;
  bool AllDeadFlag = true;
  bool PlayerDeadFlag = true;
  eng::Ref<eng::GameObject> BlueGun1;
  eng::Ref<eng::GameObject> BlueGun2;
  eng::Ref<eng::GameObject> WhiteGun1;
  eng::Ref<eng::GameObject> WhiteGun2;

  void start() override;
  void update() override;

  void HideBoss();
  void SetFlag();
  void StartFiringBlack();
  void StartFiringBlue();
  void StartFiringBlackBald();
  void StartFiringWhite();
  void DecreaseHealthByBlack();
  void DecreaseHealthByBlue();
  void DecreaseHealthByBlackBald();
  void DecreaseHealthByWhite();

  static void describe(eng::ClassBuilder<Level43Work>& c);

 private:
  void open_fire(const eng::Ref<eng::GameObject>& shooter, const char* drain);
  void drain(const eng::Ref<eng::GameObject>& shooter, const eng::Ref<eng::GameObject>& muzzle,
             const char* step);
};

}  // namespace game
