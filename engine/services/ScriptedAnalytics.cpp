#include "engine/services/ScriptedAnalytics.h"

#include <algorithm>

namespace eng {

ScriptedAnalytics::ScriptedAnalytics(std::shared_ptr<CallLog> calls)
    : calls_(calls ? std::move(calls) : std::make_shared<CallLog>()) {}

size_t ScriptedAnalytics::count(const std::string& name) const {
  return static_cast<size_t>(
      std::count_if(events_.begin(), events_.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
}

void ScriptedAnalytics::send(std::string name, AnalyticsFields fields) {
  std::vector<std::string> args = {name};
  for (const auto& [key, value] : fields) args.push_back(key + "=" + std::to_string(value));
  calls_->add("send", std::move(args));
  events_.push_back(AnalyticsEvent{std::move(name), std::move(fields)});
}

}  // namespace eng
