/*
 * Stands in for an advertising SDK by recording each call and deciding from preset outcomes how an
 * advert ends. Both kinds of advert go through end_advert, which either posts a callback to
 * pending_ or parks the pair in held_ until the test releases it. Nothing reaches the game
 * directly from a show call: callbacks, the initialised hook and messages wait in pending_, and
 * poll runs them in the order they were posted.
 */
#include "engine/services/ScriptedAdService.h"

#include <cstdio>

namespace eng {

namespace {
const char* position_name(BannerPosition p) { return p == BannerPosition::Bottom ? "bottom" : "top centre"; }
}  // namespace

std::string call_arg(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
  return buf;
}

// A null log is replaced by a new one, so the methods below can use calls_ without a check.
ScriptedAdService::ScriptedAdService(std::shared_ptr<CallLog> calls)
    : calls_(calls ? std::move(calls) : std::make_shared<CallLog>()) {}

// The outcome set for the next advert is used once and then cleared, whatever it was. With Close
// set as next and Complete as default, two adverts in a row end as Close, then Complete.
void ScriptedAdService::end_advert(std::function<void()> on_complete, std::function<void()> on_close) {
  AdOutcome outcome = next_.value_or(default_);
  next_.reset();
  switch (outcome) {
    case AdOutcome::Complete:
      pending_.post(std::move(on_complete));
      break;
    case AdOutcome::Close:
      pending_.post(std::move(on_close));
      break;
    case AdOutcome::Hold:
      // Both callbacks are kept, since how this advert ends is not known until complete_held or
      // close_held is called.
      held_.push_back(Held{std::move(on_complete), std::move(on_close)});
      break;
  }
}

// Releases held adverts oldest first. The return value says that an advert was released, not that
// a callback will run: the chosen one may be empty, and then nothing is queued.
bool ScriptedAdService::end_held(bool completed) {
  if (held_.empty()) return false;
  Held h = std::move(held_.front());
  held_.pop_front();
  pending_.post(completed ? std::move(h.on_complete) : std::move(h.on_close));
  return true;
}

bool ScriptedAdService::complete_held() { return end_held(true); }

bool ScriptedAdService::close_held() { return end_held(false); }

void ScriptedAdService::post_initialised() {
  pending_.post([this] { notify_initialised(); });
}

// The text is moved into the queued call, so it outlives the caller's string until the next poll.
void ScriptedAdService::post_message(std::string message) {
  pending_.post([this, m = std::move(message)] { notify_message(m); });
}

// Replaces any earlier answer for the code. It is not recorded, as it sets up the test and is not
// a call the game makes.
void ScriptedAdService::set_feature_state(const std::string& code, std::vector<std::string> state) {
  feature_states_[code] = std::move(state);
}

void ScriptedAdService::set_function_result(const std::string& code, std::vector<std::string> result) {
  function_results_[code] = std::move(result);
}

void ScriptedAdService::initialise() {
  calls_->add("initialise");
  if (auto_initialise_) post_initialised();
}

void ScriptedAdService::configure_app(const std::string& app_id, const std::string& app_key, int a, int b,
                                      int c, int d) {
  calls_->add("configure_app",
              {app_id, app_key, std::to_string(a), std::to_string(b), std::to_string(c), std::to_string(d)});
}

void ScriptedAdService::show_interstitial(int advert_id, float time_value, std::function<void()> on_done) {
  calls_->add("show_interstitial",
              {std::to_string(advert_id), call_arg(time_value), on_done ? "callback" : "none"});
  // An interstitial has one callback for both endings, so it is passed twice and runs whether the
  // advert is completed or closed.
  end_advert(on_done, on_done);
}

void ScriptedAdService::show_rewarded_video(int advert_id, std::function<void()> on_complete) {
  calls_->add("show_rewarded_video", {std::to_string(advert_id)});
  // The close callback is empty, and pending_ drops empty functions, so closing a rewarded video
  // early tells the game nothing and gives no reward.
  end_advert(std::move(on_complete), {});
}

void ScriptedAdService::show_banner(BannerPosition position) {
  calls_->add("show_banner", {position_name(position)});
  banner_shown_ = true;
}

void ScriptedAdService::close_banner() {
  calls_->add("close_banner");
  banner_shown_ = false;
}

void ScriptedAdService::open_privacy_page() { calls_->add("open_privacy_page"); }

void ScriptedAdService::report_page(const std::string& page_name) { calls_->add("report_page", {page_name}); }

std::vector<std::string> ScriptedAdService::query_feature_state(const std::string& code) {
  calls_->add("query_feature_state", {code});
  auto it = feature_states_.find(code);
  // find is used rather than operator[], which would add an empty entry for an unknown code and
  // return that on the next query.
  return it == feature_states_.end() ? std::vector<std::string>{"0"} : it->second;
}

void ScriptedAdService::call_function(const std::string& code) { calls_->add("call_function", {code}); }

std::vector<std::string> ScriptedAdService::call_function_with_result(const std::string& code) {
  calls_->add("call_function_with_result", {code});
  auto it = function_results_.find(code);
  return it == function_results_.end() ? std::vector<std::string>{"0"} : it->second;
}

std::string ScriptedAdService::get_copyright_line(int which) {
  calls_->add("get_copyright_line", {std::to_string(which)});
  return copyright_line_;
}

void ScriptedAdService::report_game_progress(const std::string& marker, const std::string& a,
                                             const std::string& b, const std::string& c,
                                             const std::string& d) {
  calls_->add("report_game_progress", {marker, a, b, c, d});
}

void ScriptedAdService::show_dialog(const std::string& text) { calls_->add("show_dialog", {text}); }

void ScriptedAdService::start_advert_cycle() { calls_->add("start_advert_cycle"); }

void ScriptedAdService::poll() { pending_.run_all(); }

}  // namespace eng
