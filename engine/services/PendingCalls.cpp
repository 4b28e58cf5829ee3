/*
 * Holds callbacks first in, first out, and drops empty ones when they are posted.
 */
#include "engine/services/PendingCalls.h"

namespace eng {

void PendingCalls::post(std::function<void()> fn) {
  if (fn) calls_.push_back(std::move(fn));
}

void PendingCalls::run_all() {
  while (!calls_.empty()) {
    // Taken off the queue before it runs, so fn may itself post or clear.
    std::function<void()> fn = std::move(calls_.front());
    calls_.pop_front();
    fn();
  }
}

}  // namespace eng
