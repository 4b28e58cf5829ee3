// Kept with the player: activates the rifle equipped in "gun" and forwards the rifle commands of the
// input component to it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Camera;
}

namespace game {

class Gun;

class GunHanddle : public eng::Component {
 public:
  eng::Ref<eng::Camera> FPScamera;
  std::vector<eng::Ref<Gun>> Guns;  // index = gun index
  int GunIndex = 0;
  eng::Ref<Gun> CurrentGun;

  void start() override;

  void Shoot();
  void Zoom();
  void ZoomToggle();
  void ZoomAdjust(int n);
  void Reload();
  void OffsetAdjust(eng::Vec2 delta);
  // Desktop key: the next rifle of the list becomes the current one.
  void SwitchGun();

  static void describe(eng::ClassBuilder<GunHanddle>& c);

 private:
  void equip(int index);
};

}  // namespace game
