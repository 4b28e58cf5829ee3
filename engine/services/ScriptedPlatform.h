// The device for tests and the scenario runner: records its calls in order (the latest
// CallLog::kKept, every one counted), opens nothing, and tells the time from a clock the test sets
// ("HH:MM:SS", 12:00:00 until set). Given an App, that clock runs on with the App's real clock and
// quit() asks the App to end, as on the device.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/CallLog.h"
#include "engine/services/Platform.h"

namespace eng {

class App;

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(App* app = nullptr, std::shared_ptr<CallLog> calls = std::make_shared<CallLog>());

  const CallLog& calls() const { return *calls_; }
  CallLog& calls() { return *calls_; }
  // Throws std::invalid_argument naming the text when it is not HH:MM:SS within a day.
  void set_time_of_day(std::string_view hh_mm_ss);
  void set_time_of_day(TimeOfDay time);
  // The window as the device it takes over had it, without recording a call.
  void start_as(WindowSize window, bool fullscreen) {
    window_ = window;
    fullscreen_ = fullscreen;
  }
  // The links that would have been opened (mail links as mailto: URLs), in order: the latest
  // kOpenedKept of them.
  const std::vector<std::string>& opened() const { return opened_; }
  static constexpr size_t kOpenedKept = CallLog::kKept;

  bool open_url(const std::string& url) override;
  bool open_mail(const std::string& address, const std::string& subject, const std::string& body) override;
  TimeOfDay local_time_of_day() override;
  void set_fullscreen(bool on) override;
  bool is_fullscreen() override;
  void set_window_size(int width, int height) override;
  WindowSize window_size() override;
  void quit() override;

 private:
  double real_now() const;
  bool accept(const std::string& url);

  App* app_;
  std::shared_ptr<CallLog> calls_;
  std::vector<std::string> opened_;
  int clock_seconds_ = 12 * 3600;  // time of day when the clock was set
  double clock_set_at_ = 0;        // the App's real time then
  WindowSize window_;
  bool fullscreen_ = false;
};

}  // namespace eng
