// The icon strip of the mission list: which properties of the gun the next mission calls for
// (zoom, magazine, range, damage), each marked as good enough (mark 1) or below what the mission
// needs (mark 2) for the hunting rifle's part levels.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class IconHandler : public eng::Component {
 public:
  // Child 1 of each icon is mark 1, child 2 is mark 2.
  eng::Ref<eng::GameObject> ZoomIcon, MagazineIcon, RangeIcon, DamageIcon;
  eng::Ref<eng::GameObject> Pos1, Pos2, Pos3, Pos4;  // the slots, left to right

  void update() override;

  static void describe(eng::ClassBuilder<IconHandler>& c);
};

}  // namespace game
