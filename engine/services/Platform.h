// What the game needs of the device: opening a web or mail link, the local time of day, the
// fullscreen switch and quitting. Focus changes reach the game through App::set_focus.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;

  int seconds_since_midnight() const { return hour * 3600 + minute * 60 + second; }
  // "HH:MM:SS", 00:00:00 to 23:59:59; empty on anything else.
  static std::optional<TimeOfDay> parse(std::string_view text);
  static TimeOfDay from_seconds(long long seconds_since_midnight);  // wraps at midnight
  std::string text() const;                                         // "HH:MM:SS"
  bool operator==(const TimeOfDay&) const = default;
};

struct WindowSize {
  int width = 1280;
  int height = 720;
  bool operator==(const WindowSize&) const = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // False when the link is refused or the opener could not be started (one log line says why).
  virtual bool open_url(const std::string& url) = 0;
  virtual bool open_mail(const std::string& address, const std::string& subject, const std::string& body) = 0;
  virtual TimeOfDay local_time_of_day() = 0;
  virtual void set_fullscreen(bool on) = 0;
  virtual bool is_fullscreen() = 0;
  // The size of the window when not fullscreen; the front end reads it with the fullscreen state.
  virtual void set_window_size(int width, int height) = 0;
  virtual WindowSize window_size() = 0;
  virtual void quit() = 0;

  // Runs on the game thread at the start of every frame.
  virtual void poll() {}

  // Why a link may not be opened, or empty when it may: it must be non-empty, free of control
  // characters and start with http://, https:// or mailto: (any letter case) followed by something.
  static std::optional<std::string> url_problem(std::string_view url);
  // Every byte outside A-Z a-z 0-9 - . _ ~ and `keep` as %XX.
  static std::string percent_encode(std::string_view text, std::string_view keep = {});
  // "mailto:<address>?subject=...&body=..." with every part percent-encoded.
  static std::string mailto_url(std::string_view address, std::string_view subject, std::string_view body);
  // The text with control characters shown as \xNN, for log lines about bad links.
  static std::string printable(std::string_view text);
};

}  // namespace eng
