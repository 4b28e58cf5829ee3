/*
 * Asks for the banner on each enable but closes it only on destroy, so merely disabling the object
 * leaves the banner up.
 */
#include "game/shell/ads/ShowBanner.h"

#include "game/shell/ads/SdkAdvertEntry.h"

namespace game {

void ShowBanner::on_enable() { SdkAdvertEntry::show_banner(app(), eng::BannerPosition::Bottom); }

void ShowBanner::on_destroy() { SdkAdvertEntry::close_banner(app()); }

}  // namespace game
