// The device as the desktop and headless builds have it: links go to the desktop's opener
// (xdg-open), started directly with the link as its one argument and never through a shell; the
// time of day is the machine's local time; quitting asks the App to end; the fullscreen state and
// window size are kept here for the front end to read.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/services/Platform.h"

namespace eng {

class App;

class LocalPlatform : public Platform {
 public:
  explicit LocalPlatform(App& app, std::string opener = "xdg-open");
  ~LocalPlatform() override;
  LocalPlatform(const LocalPlatform&) = delete;
  LocalPlatform& operator=(const LocalPlatform&) = delete;

  bool open_url(const std::string& url) override;
  bool open_mail(const std::string& address, const std::string& subject, const std::string& body) override;
  TimeOfDay local_time_of_day() override;
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  bool is_fullscreen() override { return fullscreen_; }
  void set_window_size(int width, int height) override;
  WindowSize window_size() override { return window_; }
  void quit() override;
  // Collects the openers that have finished.
  void poll() override;

  // Waits for every opener started so far to finish.
  void wait_for_openers();
  size_t openers_running() const { return children_.size(); }

 private:
  App& app_;
  std::string opener_;
  std::vector<pid_t> children_;
  WindowSize window_;
  bool fullscreen_ = false;
};

}  // namespace eng
