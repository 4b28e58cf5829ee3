// Opens the SDK's native-advert overlay when its object is shown, and shows the holder of the
// native advert one physics step later, when the SDK has placed it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ShowNative : public eng::Component {
 public:
  eng::Ref<eng::GameObject> nativeObj;

  void on_enable() override;
  void fixed_update() override;

  static void describe(eng::ClassBuilder<ShowNative>& c);

 private:
  bool pending_ = false;
};

}  // namespace game
