// Shows the native-advert holder a tenth of a second after its object is shown, so the advert is
// drawn afresh; hides it with its object.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MYNative : public eng::Component {
 public:
  static constexpr float kShowDelay = 0.1f;

  eng::Ref<eng::GameObject> MyNativeObj;

  void on_enable() override;
  void on_disable() override;
  void ShowMyNative();

  static void describe(eng::ClassBuilder<MYNative>& c);
};

}  // namespace game
