/*
 * Holds one line of text and its countdown: show replaces both, and advance clears the text once
 * the time runs out.
 */
#include "engine/core/PlayerNotice.h"

#include <utility>

namespace eng {

void PlayerNotice::show(std::string text, double seconds) {
  text_ = std::move(text);
  remaining_ = seconds > 0 ? seconds : kSeconds;
  ++serial_;
}

void PlayerNotice::advance(double real_dt) {
  if (text_.empty()) return;
  if (real_dt > 0) remaining_ -= real_dt;
  if (remaining_ <= 0) {
    remaining_ = 0;
    text_.clear();
  }
}

}  // namespace eng
