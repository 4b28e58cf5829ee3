#include "game/shell/ads/ShowNative.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/common/UiSteps.h"
#include "game/shell/ads/SdkAdvertEntry.h"
#include "game/shell/ads/SdkCallEntry.h"

namespace game {

void ShowNative::on_enable() {
  SdkAdvertEntry::call_function(app(), "904");
  pending_ = true;
}

void ShowNative::fixed_update() {
  if (!pending_) return;
  pending_ = false;
  set_active(nativeObj, true);
  // The SDK asks for this rectangle when it draws the advert.
  if (nativeObj) app().statics<SdkCallEntryStatics>().native_host = nativeObj;
}

void ShowNative::describe(eng::ClassBuilder<ShowNative>& c) { c.field("nativeObj", &ShowNative::nativeObj); }

}  // namespace game
