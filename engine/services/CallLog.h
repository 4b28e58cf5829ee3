// The record the scripted services keep of every call the game made, in order, so tests and
// scenario scripts can check exactly what the game asked for.
#pragma once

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
  void add(std::string name, std::vector<std::string> args = {});
  const std::vector<ServiceCall>& calls() const { return calls_; }
  std::vector<std::string> texts() const;
  // The calls with this name, as text.
  std::vector<std::string> texts_of(std::string_view name) const;
  size_t count(std::string_view name) const;
  void clear() { calls_.clear(); }

 private:
  std::vector<ServiceCall> calls_;
};

}  // namespace eng
