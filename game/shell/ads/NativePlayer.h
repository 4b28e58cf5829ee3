// Hides the native-advert holder while its own object is shown (a screen the advert must not
// cover) and shows it again when that object goes.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class NativePlayer : public eng::Component {
 public:
  eng::Ref<eng::GameObject> NativeObj;

  void on_enable() override;
  void on_disable() override;

  static void describe(eng::ClassBuilder<NativePlayer>& c);
};

}  // namespace game
