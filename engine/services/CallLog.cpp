/*
 * Keeps a bounded window of recent calls beside counters that are not trimmed with it; add updates
 * both and clear resets both.
 */
#include "engine/services/CallLog.h"

#include <stdexcept>

namespace eng {

std::string ServiceCall::text() const {
  std::string out = name + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += args[i];
  }
  return out + ")";
}

CallLog::CallLog(size_t kept) : kept_(kept) {
  if (kept_ == 0) throw std::invalid_argument("CallLog: asked to keep 0 calls; it must keep at least 1");
}

void CallLog::add(std::string name, std::vector<std::string> args) {
  auto it = counts_.find(name);
  // The name is copied into the map here, because the string itself is moved into the record
  // below.
  if (it == counts_.end()) it = counts_.emplace(name, 0).first;
  ++it->second;
  ++total_;
  // kept_ is at least 1, so the deque has a front to drop. Keeping 2, a third call pushes out the
  // first and leaves total_ at 3.
  if (calls_.size() >= kept_) calls_.pop_front();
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
  auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

void CallLog::clear() {
  calls_.clear();
  counts_.clear();
  total_ = 0;
}

}  // namespace eng
