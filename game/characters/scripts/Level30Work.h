// Mission 30, the prisoners with the intel: once four are left of the five to be shot, the
// assassins hidden among them break cover in three waves; when the last one falls they all halt.
#pragma once

#include <array>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level30Work : public eng::Component {
 public:
  static constexpr float kArmDelay = 1.0f;
  static constexpr int kFirstWaveAt = 4;
  static constexpr float kFirstWaveDelay = 1.0f;
  static constexpr float kSecondWaveDelay = 2.0f;
  static constexpr float kThirdWaveDelay = 5.0f;
  static constexpr float kStopDelay = 0.1f;

  eng::Ref<eng::GameObject> WhiteAssasin1;
  eng::Ref<eng::GameObject> WhiteAssasin2;
  eng::Ref<eng::GameObject> BlackAssasin1;
  eng::Ref<eng::GameObject> BlackAssasin2;
  // Nothing reads them.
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

  Level30Work() = default;

  void start() override;
  void update() override;

  void SetFlag();
  void StartRun();
  void Next3tartRun();
  void Next3tartRun2();
  void StopRun();

  static void describe(eng::ClassBuilder<Level30Work>& c);

 protected:
  // The waves start when this many enemies are left.
  explicit Level30Work(int first_wave_at) : first_wave_at_(first_wave_at) {}
  // The waves and the halt, by the enemies left.
  void follow_the_count();

 private:
  void run(std::initializer_list<eng::GameObject*> who);
  int first_wave_at_ = kFirstWaveAt;
};

}  // namespace game
