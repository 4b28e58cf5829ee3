/*
 * Sends the reverse of AgeUse's codes, "905" on enable and "904" on disable, but only while PPG is
 * set and active, so the notice does not return without its screen.
 */
#include "game/shell/ads/HideAge.h"

#include "engine/scene/GameObject.h"
#include "game/shell/ads/SdkAdvertEntry.h"

namespace game {

void HideAge::on_enable() {
  if (PPG && PPG->active_in_hierarchy()) SdkAdvertEntry::call_function(app(), "905");
}

void HideAge::on_disable() {
  if (PPG && PPG->active_in_hierarchy()) SdkAdvertEntry::call_function(app(), "904");
}

void HideAge::describe(eng::ClassBuilder<HideAge>& c) { c.field("PPG", &HideAge::PPG); }

}  // namespace game
