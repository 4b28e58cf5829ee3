/*
 * Records each call from the game, then passes banners and the default advert to the AdOverlay it
 * shares with other advert sources. The game identifier doubles as the initialised flag, so no
 * advert is offered until a non-empty one has been stored. Banner loading is only bookkeeping in a
 * set of placements.
 */
#include "engine/services/LocalVideoAdService.h"

namespace eng {

LocalVideoAdService::LocalVideoAdService(Log& log, AdOverlay& overlay) : log_(log), overlay_(overlay) {}

void LocalVideoAdService::initialise(const std::string& game_id) {
  calls_.add("video.initialise", {game_id});
  if (game_id.empty()) {
    log_.error("video advert service: the game identifier setting is empty; no video adverts this run");
    return;
  }
  game_id_ = game_id;
}

void LocalVideoAdService::load_banner(const std::string& placement) {
  calls_.add("video.load_banner", {placement});
  loaded_.insert(placement);
}

void LocalVideoAdService::show_banner(const std::string& placement, BannerPosition position) {
  calls_.add("video.show_banner", {placement, position == BannerPosition::Bottom ? "bottom" : "top centre"});
  loaded_.insert(placement);
  overlay_.show_banner(BannerSource::VideoService, placement, position);
}

void LocalVideoAdService::hide_banner(const std::string& placement) {
  calls_.add("video.hide_banner", {placement});
  loaded_.erase(placement);
  overlay_.hide_banner(BannerSource::VideoService, placement);
}

bool LocalVideoAdService::is_ready() {
  calls_.add("video.is_ready");
  return ready();
}

// Kept apart from is_ready so that show_default_ad can test the same condition without adding a
// "video.is_ready" record the game never caused.
bool LocalVideoAdService::ready() const {
  return initialised() && !overlay_.has_advert(AdKind::ServiceVideo);
}

void LocalVideoAdService::show_default_ad() {
  calls_.add("video.show_default_ad");
  // A second request while an advert is waiting or showing is recorded but otherwise dropped.
  if (!ready()) return;
  overlay_.show_advert(AdKind::ServiceVideo, "default", 0, {}, {});
}

}  // namespace eng
