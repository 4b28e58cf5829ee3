// Calls a service owes the game (finished adverts, SDK hooks and messages), kept until the game
// thread runs them at the start of a frame.
#pragma once

#include <deque>
#include <functional>

namespace eng {

class PendingCalls {
 public:
  void post(std::function<void()> fn);
  // Runs them in posting order, including any posted meanwhile. A call that throws lets the
  // failure out after leaving the calls behind it for the next run.
  void run_all();
  size_t size() const { return calls_.size(); }
  void clear() { calls_.clear(); }

 private:
  std::deque<std::function<void()>> calls_;
};

}  // namespace eng
