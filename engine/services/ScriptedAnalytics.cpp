/*
 * Stores each event as a call record, in a per-name total and in a window of the latest events,
 * from which old ones drop out without lowering the totals.
 */
#include "engine/services/ScriptedAnalytics.h"

namespace eng {

ScriptedAnalytics::ScriptedAnalytics(std::shared_ptr<CallLog> calls)
    : calls_(calls ? std::move(calls) : std::make_shared<CallLog>()) {}

size_t ScriptedAnalytics::count(const std::string& name) const {
  auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

void ScriptedAnalytics::send(std::string name, AnalyticsFields fields) {
  std::vector<std::string> args = {name};
  for (const auto& [key, value] : fields) args.push_back(key + "=" + std::to_string(value));
  calls_->add("send", std::move(args));
  ++counts_[name];
  ++sent_;
  if (events_.size() >= kKept) events_.pop_front();
  // name and fields are moved last, because the record and the count above still read them.
  events_.push_back(AnalyticsEvent{std::move(name), std::move(fields)});
}

}  // namespace eng
