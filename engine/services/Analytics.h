// The analytics event sender: named events with int fields.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

using AnalyticsFields = std::vector<std::pair<std::string, int>>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void send(std::string name, AnalyticsFields fields) = 0;
};

}  // namespace eng
