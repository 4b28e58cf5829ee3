// Adverts and analytics: the ads manager, the advert SDK entries and the small advert components.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/shell/ads/AgeUse.h"
#include "game/shell/ads/AnalyticScript.h"
#include "game/shell/ads/DemoHaoPingController.h"
#include "game/shell/ads/FullScreenOption.h"
#include "game/shell/ads/HideAge.h"
#include "game/shell/ads/MYNative.h"
#include "game/shell/ads/NativePlayer.h"
#include "game/shell/ads/SdkCallEntry.h"
#include "game/shell/ads/ShowBanner.h"
#include "game/shell/ads/ShowInserAdUse.h"
#include "game/shell/ads/ShowNative.h"
#include "game/shell/ads/TimePlan.h"
#include "game/shell/ads/UiManager.h"
#include "game/shell/ads/_ads_manager.h"

namespace game {

// Registers component classes under strings that repeat their C++ names exactly, so a class
// renamed in code needs its string looked at as well. Each add names the class as a template
// argument, which is why the headers are included above. SdkAdvertEntry and HyperLinkDetails have
// no entry: the first is a set of static functions and the second a plain struct, so neither is a
// component.
void register_ads_classes(eng::ClassRegistry& reg) {
  reg.add<_ads_manager>("_ads_manager");
  reg.add<SdkCallEntry>("SdkCallEntry");
  reg.add<DemoHaoPingController>("DemoHaoPingController");
  reg.add<ShowBanner>("ShowBanner");
  reg.add<ShowInserAdUse>("ShowInserAdUse");
  reg.add<ShowNative>("ShowNative");
  reg.add<MYNative>("MYNative");
  reg.add<NativePlayer>("NativePlayer");
  reg.add<AgeUse>("AgeUse");
  reg.add<HideAge>("HideAge");
  reg.add<TimePlan>("TimePlan");
  reg.add<AnalyticScript>("AnalyticScript");
  reg.add<FullScreenOption>("FullScreenOption");
  reg.add<UiManager>("UiManager");
}

}  // namespace game
