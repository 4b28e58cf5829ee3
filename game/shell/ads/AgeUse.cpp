/*
 * Sends the SDK code "904" on enable and the opposite code "905" on disable.
 */
#include "game/shell/ads/AgeUse.h"

#include "game/shell/ads/SdkAdvertEntry.h"

namespace game {

void AgeUse::on_enable() { SdkAdvertEntry::call_function(app(), "904"); }

void AgeUse::on_disable() { SdkAdvertEntry::call_function(app(), "905"); }

}  // namespace game
