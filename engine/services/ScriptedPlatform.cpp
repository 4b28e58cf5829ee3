/*
 * Plays the device for a test: calls made through the Platform interface are recorded first and
 * then acted on in memory only. Web and mail links meet in accept, which applies the same check as
 * the real device and keeps those that pass. The clock is stored as a time of day plus the App's
 * real time when it was set, so the present time is worked out on demand.
 */
#include "engine/services/ScriptedPlatform.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/App.h"

namespace eng {

ScriptedPlatform::ScriptedPlatform(App* app, std::shared_ptr<CallLog> calls)
    : app_(app), calls_(calls ? std::move(calls) : std::make_shared<CallLog>()) {
  // Anchors the default noon to the App's present time, so time that passed before construction is
  // not counted.
  clock_set_at_ = real_now();
}

// Without an App this is constant, so the clock stands still at the time last set.
double ScriptedPlatform::real_now() const { return app_ ? app_->clock().real_time : 0.0; }

void ScriptedPlatform::set_time_of_day(std::string_view text) {
  auto t = TimeOfDay::parse(text);
  if (!t)
    throw std::invalid_argument("time of day \"" + Platform::printable(text) +
                                "\": expected HH:MM:SS from 00:00:00 to 23:59:59");
  set_time_of_day(*t);
}

void ScriptedPlatform::set_time_of_day(TimeOfDay time) {
  clock_seconds_ = time.seconds_since_midnight();
  clock_set_at_ = real_now();
}

bool ScriptedPlatform::accept(const std::string& url) {
  if (Platform::url_problem(url)) return false;
  // Drops the oldest link first to keep the list within its bound.
  if (opened_.size() >= kOpenedKept) opened_.erase(opened_.begin());
  opened_.push_back(url);
  return true;
}

bool ScriptedPlatform::open_url(const std::string& url) {
  calls_->add("open_url", {url});
  return accept(url);
}

bool ScriptedPlatform::open_mail(const std::string& address, const std::string& subject,
                                 const std::string& body) {
  calls_->add("open_mail", {address, subject, body});
  return accept(Platform::mailto_url(address, subject, body));
}

TimeOfDay ScriptedPlatform::local_time_of_day() {
  calls_->add("local_time_of_day");
  // Only whole seconds count. Set to 23:59:50 and read 15.5 seconds later, this gives 15, and
  // 86390 + 15 = 86405 wraps to 00:00:05.
  auto passed = static_cast<long long>(std::floor(real_now() - clock_set_at_));
  return TimeOfDay::from_seconds(clock_seconds_ + passed);
}

void ScriptedPlatform::set_fullscreen(bool on) {
  calls_->add("set_fullscreen", {on ? "true" : "false"});
  fullscreen_ = on;
}

bool ScriptedPlatform::is_fullscreen() {
  calls_->add("is_fullscreen");
  return fullscreen_;
}

void ScriptedPlatform::set_window_size(int width, int height) {
  calls_->add("set_window_size", {std::to_string(width), std::to_string(height)});
  // A size that is not positive is still recorded above, but the old window size stays.
  if (width > 0 && height > 0) window_ = WindowSize{width, height};
}

WindowSize ScriptedPlatform::window_size() {
  calls_->add("window_size");
  return window_;
}

void ScriptedPlatform::quit() {
  calls_->add("quit");
  if (app_) app_->request_quit();
}

}  // namespace eng
