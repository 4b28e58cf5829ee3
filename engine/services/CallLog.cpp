#include "engine/services/CallLog.h"

#include <algorithm>

namespace eng {

std::string ServiceCall::text() const {
  std::string out = name + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += args[i];
  }
  return out + ")";
}

void CallLog::add(std::string name, std::vector<std::string> args) {
  calls_.push_back(ServiceCall{std::move(name), std::move(args)});
}

std::vector<std::string> CallLog::texts() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const ServiceCall& c : calls_) out.push_back(c.text());
  return out;
}

std::vector<std::string> CallLog::texts_of(std::string_view name) const {
  std::vector<std::string> out;
  for (const ServiceCall& c : calls_)
    if (c.name == name) out.push_back(c.text());
  return out;
}

size_t CallLog::count(std::string_view name) const {
  return static_cast<size_t>(
      std::count_if(calls_.begin(), calls_.end(), [&](const ServiceCall& c) { return c.name == name; }));
}

}  // namespace eng
