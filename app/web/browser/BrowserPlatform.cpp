/*
 * Answers the game's requests to the device with browser means: links and mail both go through one
 * checked window.open call, the clock comes from the C library's local time, and window size and
 * quitting are only recorded or passed on to the app.
 */
#include "app/web/browser/BrowserPlatform.h"

#include <emscripten.h>

#include <ctime>

#include "engine/core/App.h"

namespace app {

bool BrowserPlatform::open_url(const std::string& url) {
  if (auto problem = eng::Platform::url_problem(url)) {
    app_.log().warning("refused to open \"" + eng::Platform::printable(url) + "\": " + *problem);
    return false;
  }
  // The new tab gets no handle on the game's page; a pop-up blocker hands back no tab at all.
  int opened = EM_ASM_INT(
      {
        var w = window.open(UTF8ToString($0), '_blank');
        if (!w) return 0;
        w.opener = null;
        return 1;
      },
      url.c_str());
  if (!opened) app_.log().warning("the browser did not open \"" + url + "\" (a pop-up blocker?)");
  return opened != 0;
}

bool BrowserPlatform::open_mail(const std::string& address, const std::string& subject,
                                const std::string& body) {
  return open_url(eng::Platform::mailto_url(address, subject, body));
}

eng::TimeOfDay BrowserPlatform::local_time_of_day() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second can make tm_sec 60; it is held at 59, so 23:59:60 reads 23:59:59.
  return eng::TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec};
}

void BrowserPlatform::set_window_size(int width, int height) {
  // A zero or negative side leaves the last accepted size in place.
  if (width <= 0 || height <= 0) {
    app_.log().warning("window size " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
    return;
  }
  window_ = eng::WindowSize{width, height};
}

void BrowserPlatform::quit() { app_.request_quit(); }

}  // namespace app
