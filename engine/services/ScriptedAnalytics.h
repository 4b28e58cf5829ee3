// The analytics sender for tests and the scenario runner: keeps the latest events in order, and a
// record of each as a call ("send(Level_1_start_v42, start=1)"); the counts cover every event.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/CallLog.h"

namespace eng {

struct AnalyticsEvent {
  std::string name;
  AnalyticsFields fields;
  bool operator==(const AnalyticsEvent&) const = default;
};

class ScriptedAnalytics : public Analytics {
 public:
  explicit ScriptedAnalytics(std::shared_ptr<CallLog> calls = std::make_shared<CallLog>());

  const CallLog& calls() const { return *calls_; }
  CallLog& calls() { return *calls_; }
  // The latest events (at most kKept), oldest first.
  const std::deque<AnalyticsEvent>& events() const { return events_; }
  static constexpr size_t kKept = CallLog::kKept;
  // Every event sent, including those no longer kept.
  size_t sent() const { return sent_; }
  // Every event with this name, including those no longer kept.
  size_t count(const std::string& name) const;

  void send(std::string name, AnalyticsFields fields) override;

 private:
  std::shared_ptr<CallLog> calls_;
  std::deque<AnalyticsEvent> events_;
  std::map<std::string, size_t, std::less<>> counts_;  // one entry per event name the game sends
  size_t sent_ = 0;
};

}  // namespace eng
