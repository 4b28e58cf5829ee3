// The strtof-based float parse of the browser build reads exactly what std::from_chars reads.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/FloatChars.h"

namespace eng {
namespace {

// Parses the same texts with float_from_chars_fallback and std::from_chars and demands the same
// error code, stop position and value, so the standard function is the yardstick and no expected
// numbers are listed.
TEST(FloatChars, TheFallbackReadsWhatTheStandardParseReads) {
  const std::string_view cases[] = {
      "0",    "1.5",   "-2.25", ".5",    "5.",   "1e3",    "1E-2", "-0", "0.1f", "12abc",    "inf",
      "-inf", "nan",   "1e99",  "1e-99", "",     "-",      "+1",   " 1", "\t2",  "0x1p3",    "-0x10",
      "abc",  "1.2.3", "3e",    "3e+",   "1e+2", "0003.5", ".",    "-.", "e5",   "infinity",
  };
  for (std::string_view text : cases) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // No case parses to 7, so a failed parse that writes its output anyway is noticed.
    float want = 7.0f, got = 7.0f;
    std::from_chars_result w = std::from_chars(first, last, want);
    std::from_chars_result g = float_from_chars_fallback(first, last, got);
    EXPECT_EQ(g.ec, w.ec) << "\"" << text << "\"";
    EXPECT_EQ(g.ptr - first, w.ptr - first) << "\"" << text << "\"";
    if (w.ec == std::errc()) {
      // NaN is unequal even to itself, so it needs its own check.
      EXPECT_TRUE(std::isnan(want) ? std::isnan(got) : got == want) << "\"" << text << "\"";
    } else {
      EXPECT_EQ(got, 7.0f) << "\"" << text << "\" must leave the value alone";
    }
  }
}

}  // namespace
}  // namespace eng
