// The device as a browser page has it: links open in a new tab (a mail link hands itself to the
// browser's mail handler), the time of day is the browser's local time, full screen is asked of the
// page by the front end on the next tap (browsers grant it only in answer to one), and quitting
// ends the page's frame loop.
#pragma once

#include "engine/services/Platform.h"

namespace eng {
class App;
}

namespace app {

class BrowserPlatform : public eng::Platform {
 public:
  explicit BrowserPlatform(eng::App& app) : app_(app) {}

  bool open_url(const std::string& url) override;
  bool open_mail(const std::string& address, const std::string& subject, const std::string& body) override;
  eng::TimeOfDay local_time_of_day() override;
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  bool is_fullscreen() override { return fullscreen_; }
  void set_window_size(int width, int height) override;
  eng::WindowSize window_size() override { return window_; }
  void quit() override;

 private:
  eng::App& app_;
  eng::WindowSize window_;
  bool fullscreen_ = false;
};

}  // namespace app
