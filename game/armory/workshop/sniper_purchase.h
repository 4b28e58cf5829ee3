// The older workshop's showcase: the equipped gun with the part items its keys name.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class sniper_purchase : public eng::Component {
 public:
  using Items = std::vector<eng::Ref<eng::GameObject>>;

  Items Gun_;
  Items scope, muzzle, magazine, ammo;  // every object tagged with the kind, collected at start

  void start() override;

  // The argument is the button's and is not used: the equipped gun decides.
  void Scope_m(int gun);
  void Muzzle_m(int gun);
  void Magazine_m(int gun);
  void Ammo_m(int gun);

  static void describe(eng::ClassBuilder<sniper_purchase>& c);

 private:
  void show(Items& list, int kind);
  void show_gun();
};

}  // namespace game
