// Mission 29, the four robbers and their boss: the robbers stand in two pairs, and when one of a
// pair is shot his partner opens fire on the player, 5 health a second each. The boss walks off at
// the start and again when he is the last one left.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level29Work : public eng::Component {
 public:
  static constexpr float kHideBossDelay = 0.5f;
  static constexpr float kArmDelay = 1.0f;
  static constexpr float kOpenFireDelay = 2.0f;
  static constexpr float kFirstShotDelay = 0.5f;
  static constexpr float kShotGap = 1.0f;
  static constexpr float kShotDamage = 5.0f;
  static constexpr int kBossAlone = 1;

  eng::Ref<eng::GameObject> Boss;
  // The pairs: Blue with Black, White with BlackBald.
  eng::Ref<eng::GameObject> Blue;
  eng::Ref<eng::GameObject> Black;
  eng::Ref<eng::GameObject> White;
  eng::Ref<eng::GameObject> BlackBald;
  bool flag1 = false;
  bool flag2 = false;
  eng::Ref<eng::GameObject> PlayerCube;  // what they face; the object tagged "PlayerCube" when unset
  // Muzzle flashes: each carries a scale tween that plays one flash when enabled.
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
  void StartFiringBlackBald();
  void StartFiringBlue();
  void StartFiringWhite();
  void DecreaseHealthByBlack();
  void DecreaseHealthByBlue();
  void DecreaseHealthByBlackBald();
  void DecreaseHealthByWhite();

  static void describe(eng::ClassBuilder<Level29Work>& c);

 private:
  void open_fire(eng::GameObject& shooter, const char* decrease);
  void hit_player(const eng::Ref<eng::GameObject>& shooter, const eng::Ref<eng::GameObject>& muzzle,
                  const char* again);
  void boss_walks();
};

}  // namespace game
