#include "game/shell/ads/MYNative.h"

#include "game/common/UiSteps.h"

namespace game {

void MYNative::on_enable() {
  set_active(MyNativeObj, false);
  invoke("ShowMyNative", kShowDelay);
}

void MYNative::on_disable() {
  // A hidden holder stays hidden: the pending show goes with it.
  cancel_invoke("ShowMyNative");
  set_active(MyNativeObj, false);
}

void MYNative::ShowMyNative() { set_active(MyNativeObj, true); }

void MYNative::describe(eng::ClassBuilder<MYNative>& c) {
  c.field("MyNativeObj", &MYNative::MyNativeObj).op("ShowMyNative", &MYNative::ShowMyNative);
}

}  // namespace game
