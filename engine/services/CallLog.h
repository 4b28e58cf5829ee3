// The record the scripted services keep of the calls the game made, in order, so tests and
// scenario scripts can check exactly what the game asked for. Only the latest calls are kept (a
// process that starts thousands of missions must not grow with them); the counts cover every call.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ServiceCall {
  std::string name;
  std::vector<std::string> args;
  // "show_interstitial(120, 1, none)"
  std::string text() const;
  bool operator==(const ServiceCall&) const = default;
};

class CallLog {
 public:
  // Far more calls than one scenario or test makes, so every check still sees all of its own.
  static constexpr size_t kKept = 4096;

  // Throws std::invalid_argument when asked to keep no calls at all.
  explicit CallLog(size_t kept = kKept);

  void add(std::string name, std::vector<std::string> args = {});
  // The latest calls (at most kept()), oldest first.
  const std::deque<ServiceCall>& calls() const { return calls_; }
  size_t kept() const { return kept_; }
  // Every call since the start or the last clear(), including those no longer kept.
  size_t total() const { return total_; }
  // How many kept calls the bound pushed out.
  size_t dropped() const { return total_ - calls_.size(); }
  std::vector<std::string> texts() const;
  // The kept calls with this name, as text.
  std::vector<std::string> texts_of(std::string_view name) const;
  // Every call with this name, including those no longer kept.
  size_t count(std::string_view name) const;
  void clear();

 private:
  size_t kept_;
  std::deque<ServiceCall> calls_;
  // One entry per service method name, so it stays as small as the services' interface.
  std::map<std::string, size_t, std::less<>> counts_;
  size_t total_ = 0;
};

}  // namespace eng
