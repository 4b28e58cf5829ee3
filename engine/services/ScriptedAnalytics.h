// The analytics sender for tests and the scenario runner: keeps every event in order, and a
// record of each as a call ("send(Level_1_start_v42, start=1)").
#pragma once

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
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  size_t count(const std::string& name) const;

  void send(std::string name, AnalyticsFields fields) override;

 private:
  std::shared_ptr<CallLog> calls_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace eng
