/*
 * Only records the calls made to it, under the same names and arguments as LocalVideoAdService, so
 * that call logs from the two can be compared. No banner or advert state is kept.
 */
#include "engine/services/ScriptedVideoAdService.h"

namespace eng {

ScriptedVideoAdService::ScriptedVideoAdService(std::shared_ptr<CallLog> calls)
    : calls_(calls ? std::move(calls) : std::make_shared<CallLog>()) {}

void ScriptedVideoAdService::initialise(const std::string& game_id) {
  calls_->add("video.initialise", {game_id});
}

void ScriptedVideoAdService::load_banner(const std::string& placement) {
  calls_->add("video.load_banner", {placement});
}

void ScriptedVideoAdService::show_banner(const std::string& placement, BannerPosition position) {
  calls_->add("video.show_banner", {placement, position == BannerPosition::Bottom ? "bottom" : "top centre"});
}

void ScriptedVideoAdService::hide_banner(const std::string& placement) {
  calls_->add("video.hide_banner", {placement});
}

// Answers from ready_ alone; initialising the service or showing an advert does not change it.
bool ScriptedVideoAdService::is_ready() {
  calls_->add("video.is_ready");
  return ready_;
}

void ScriptedVideoAdService::show_default_ad() { calls_->add("video.show_default_ad"); }

}  // namespace eng
