// Sets the bullet camera's far clip distance for the mission, and starts the bullet's sound half a
// second into the flight.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class SettingFOVforBulletCam : public eng::Component {
 public:
  static constexpr float kSoundDelay = 0.5f;

  // Far clip distance per mission index.
  std::vector<float> FOVForLevels;
  eng::Ref<eng::GameObject> Bullet;

  void start() override;

  void EnableBulletSound();

  static void describe(eng::ClassBuilder<SettingFOVforBulletCam>& c);
};

}  // namespace game
