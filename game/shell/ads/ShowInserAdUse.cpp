/*
 * Passes its two registered fields to the SDK on each enable, with no completion callback, so
 * nothing here waits for the advert to end.
 */
#include "game/shell/ads/ShowInserAdUse.h"

#include "game/shell/ads/SdkAdvertEntry.h"

namespace game {

void ShowInserAdUse::on_enable() { SdkAdvertEntry::show_interstitial(app(), MID, Time); }

void ShowInserAdUse::describe(eng::ClassBuilder<ShowInserAdUse>& c) {
  c.field("MID", &ShowInserAdUse::MID).field("Time", &ShowInserAdUse::Time);
}

}  // namespace game
