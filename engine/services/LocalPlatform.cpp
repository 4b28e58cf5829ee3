/*
 * Hands checked links to a separate opener process and remembers its process id until the child
 * has been reaped. A mail request becomes a mailto link and takes the same path as a web link, so
 * both pass one check. poll collects finished children without blocking, while wait_for_openers
 * blocks until each has ended.
 */
#include "engine/services/LocalPlatform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/App.h"

extern char** environ;

namespace eng {

LocalPlatform::LocalPlatform(App& app, std::string opener) : app_(app), opener_(std::move(opener)) {}

// Reaps what has already finished but does not wait, so an opener still running cannot hold up
// shutdown.
LocalPlatform::~LocalPlatform() { poll(); }

bool LocalPlatform::open_url(const std::string& url) {
  if (auto problem = Platform::url_problem(url)) {
    app_.log().warning("refused to open \"" + Platform::printable(url) + "\": " + *problem);
    return false;
  }
  std::vector<char*> argv = {opener_.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so strerror is given err and not errno.
  int err = posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, argv.data(), environ);
  if (err != 0) {
    app_.log().warning("cannot open \"" + url + "\": " + opener_ + ": " + std::strerror(err));
    return false;
  }
  children_.push_back(pid);
  return true;
}

bool LocalPlatform::open_mail(const std::string& address, const std::string& subject,
                              const std::string& body) {
  return open_url(Platform::mailto_url(address, subject, body));
}

TimeOfDay LocalPlatform::local_time_of_day() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second reads as the last second of its minute.
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec};
}

void LocalPlatform::set_window_size(int width, int height) {
  if (width <= 0 || height <= 0) {
    app_.log().warning("window size " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
    return;
  }
  window_ = WindowSize{width, height};
}

void LocalPlatform::quit() { app_.request_quit(); }

void LocalPlatform::poll() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    // A result of 0 means still running and keeps the id; ECHILD means there is no such child left
    // to wait for.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

void LocalPlatform::wait_for_openers() {
  for (pid_t pid : children_) {
    int status = 0;
    // A signal can interrupt the blocking wait, so only EINTR tries again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children_.clear();
}

}  // namespace eng
