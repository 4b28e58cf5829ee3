/*
 * Plays the advert SDK on top of the in-game overlay. The SDK methods record their call in calls_
 * and then change the overlay, the report list or the service's own state. Replies reach the game
 * by two routes: the initialised hook and posted messages wait in this service's pending_ until
 * poll, while advert and page callbacks are handed to the overlay and run from its advance. Both
 * therefore have to be driven for all replies to arrive.
 */
#include "engine/services/LocalAdService.h"

#include "engine/services/ScriptedAdService.h"  // call_arg: numbers as the call records write them

namespace eng {

namespace {
const std::vector<std::string> kOn = {"1"};
const std::vector<std::string> kOff = {"0"};
}  // namespace

LocalAdService::LocalAdService(Log& log, AdOverlay& overlay) : log_(log), overlay_(overlay) {}

void LocalAdService::post_message(std::string message) {
  pending_.post([this, m = std::move(message)] { notify_message(m); });
}

void LocalAdService::initialise() {
  calls_.add("initialise");
  // A repeated call is still recorded, but the hook is posted only for the first one.
  if (initialised_) return;
  initialised_ = true;
  // Posted instead of called, so the game's hook does not run inside its own call to initialise.
  pending_.post([this] { notify_initialised(); });
}

void LocalAdService::configure_app(const std::string& app_id, const std::string& app_key, int a, int b, int c,
                                   int d) {
  calls_.add("configure_app",
             {app_id, app_key, std::to_string(a), std::to_string(b), std::to_string(c), std::to_string(d)});
  app_id_ = app_id;
  app_key_ = app_key;
}

void LocalAdService::show_interstitial(int advert_id, float time_value, std::function<void()> on_done) {
  calls_.add("show_interstitial",
             {std::to_string(advert_id), call_arg(time_value), on_done ? "callback" : "none"});
  // An interstitial is over whether it was watched or closed: the same callback serves both.
  overlay_.show_advert(AdKind::Interstitial, std::to_string(advert_id), time_value, on_done, on_done);
}

void LocalAdService::show_rewarded_video(int advert_id, std::function<void()> on_complete) {
  calls_.add("show_rewarded_video", {std::to_string(advert_id)});
  // The close outcome is left empty: a player who closes the video early earns no callback, and
  // the game is not told.
  overlay_.show_advert(AdKind::RewardedVideo, std::to_string(advert_id), 0, std::move(on_complete), {});
}

void LocalAdService::show_banner(BannerPosition position) {
  calls_.add("show_banner", {position == BannerPosition::Bottom ? "bottom" : "top centre"});
  overlay_.show_banner(BannerSource::Sdk, "", position);
}

void LocalAdService::close_banner() {
  calls_.add("close_banner");
  overlay_.hide_banner(BannerSource::Sdk, "");
}

void LocalAdService::open_privacy_page() {
  calls_.add("open_privacy_page");
  overlay_.open_page(AdPage::Privacy, {});
}

void LocalAdService::report_page(const std::string& page_name) {
  calls_.add("report_page", {page_name});
  add_report("page " + page_name);
}

std::vector<std::string> LocalAdService::query_feature_state(const std::string& code) {
  calls_.add("query_feature_state", {code});
  if (code == "902") return options_.more_games ? kOn : kOff;
  // Codes other than "902" are reported as off, without a warning.
  return kOff;
}

void LocalAdService::call_function(const std::string& code) {
  calls_.add("call_function", {code});
  if (code == "902") {
    overlay_.open_page(AdPage::MoreGames, {});
  } else if (code == "904") {
    overlay_.set_notice_visible(true);
  } else if (code == "905") {
    overlay_.set_notice_visible(false);
  } else if (code == "907") {
    // Coming back from the store's review page is the local stand-in for the store's confirmation.
    // The page may outlive this service when Services swaps it out; then nobody is told.
    std::weak_ptr<int> alive = alive_;
    // The callback holds a weak_ptr because a shared one would keep the token alive itself, and
    // the check would then pass even after the service was destroyed.
    overlay_.open_page(AdPage::Review, [this, alive] {
      if (alive.lock()) notify_message(kReviewConfirmed);
    });
  } else if (code != "400") {
    log_.warning("advert SDK: function \"" + code + "\" is not known to the local service; ignored");
  }
}

std::vector<std::string> LocalAdService::call_function_with_result(const std::string& code) {
  // Handled apart from the rest so that it is recorded under this method's name. Other codes go
  // through call_function, are recorded as that call and answer "0".
  if (code == "400") {
    calls_.add("call_function_with_result", {code});
    return options_.consent_toggle ? kOn : kOff;
  }
  call_function(code);
  return kOff;
}

std::string LocalAdService::get_copyright_line(int which) {
  calls_.add("get_copyright_line", {std::to_string(which)});
  return which == 0 ? options_.copyright_line : "";
}

void LocalAdService::report_game_progress(const std::string& marker, const std::string& a,
                                          const std::string& b, const std::string& c, const std::string& d) {
  calls_.add("report_game_progress", {marker, a, b, c, d});
  add_report("progress " + marker + "|" + a + "|" + b + "|" + c + "|" + d);
}

void LocalAdService::show_dialog(const std::string& text) {
  calls_.add("show_dialog", {text});
  overlay_.show_dialog(text);
}

void LocalAdService::start_advert_cycle() {
  calls_.add("start_advert_cycle");
  advert_cycle_started_ = true;
}

void LocalAdService::poll() {
  // Hooks run first, so a notice they show or hide is already taken into account when the
  // rectangle is asked for below.
  pending_.run_all();
  // The host rectangle follows the layout, so it is asked again every frame while the notice shows.
  if (overlay_.notice_visible()) overlay_.set_notice_rect(request_native_rect());
}

void LocalAdService::add_report(std::string line) {
  // The oldest report makes room before the new one is added, so the list never exceeds
  // kReportsKept: the 101st report pushes out the first.
  if (reports_.size() >= kReportsKept) reports_.erase(reports_.begin());
  reports_.push_back(std::move(line));
}

}  // namespace eng
