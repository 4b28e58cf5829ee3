// Which links the game may hand to the device, how a mail link is built, and the time-of-day text.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Platform.h"

namespace eng {
namespace {

// Checks the text helpers of Platform and TimeOfDay, which need no App and no device. Each UrlCase
// row goes through UrlCheck as a test of its own, and its description appears when the verdict is
// wrong. The remaining tests cover encoding, parsing and printable text, and one passes the result
// of mailto_url on to url_problem, since a mail link the game builds must also be one it may open.
struct UrlCase {
  const char* what;
  std::string url;
  bool allowed;
};

class UrlCheck : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlCheck, OnlyWebAndMailLinksFreeOfControlCharacters) {
  const UrlCase& c = GetParam();
  // The optional holds the reason for refusing a link; an empty one means the link is allowed.
  auto problem = Platform::url_problem(c.url);
  EXPECT_EQ(!problem.has_value(), c.allowed) << c.what << ": " << problem.value_or("allowed");
}

// The NUL row gives its length, 22, because a string built from the bare literal would end at the
// NUL and leave an allowed link. The C1 row is U+0085 as two UTF-8 bytes, which the check has to
// tell apart from the Chinese path that is allowed.
INSTANTIATE_TEST_SUITE_P(
    Platform, UrlCheck,
    testing::Values(
        UrlCase{"https store page", "https://play.example.com/store/apps/details?id=a.b", true},
        UrlCase{"plain http", "http://example.com", true},
        UrlCase{"scheme in capitals", "HTTPS://EXAMPLE.COM/", true},
        UrlCase{"mail link", "mailto:support@example.com?subject=Hi", true},
        UrlCase{"Chinese path", "https://example.com/好评", true}, UrlCase{"empty", "", false},
        UrlCase{"scheme only", "https://", false}, UrlCase{"newline", "https://example.com/\nrm -rf", false},
        UrlCase{"tab", "https://example.com/\tx", false},
        UrlCase{"NUL inside", std::string("https://example.com/\0x", 22), false},
        UrlCase{"DEL", "https://example.com/\x7f", false},
        UrlCase{"C1 control in UTF-8", "https://example.com/\xc2\x85", false},
        UrlCase{"javascript", "javascript:alert(1)", false}, UrlCase{"file", "file:///etc/passwd", false},
        UrlCase{"option to the opener", "--help", false}, UrlCase{"no scheme", "www.example.com", false},
        UrlCase{"scheme not at the start", " https://example.com", false}));

TEST(Platform, MailLinkEncodesEveryPart) {
  EXPECT_EQ(Platform::mailto_url("support+sniper@example.com", "Promo code", "Code: A&B=1?\n好"),
            "mailto:support+sniper@example.com?subject=Promo%20code"
            "&body=Code%3A%20A%26B%3D1%3F%0A%E5%A5%BD");
  // Characters that would start the query or a second address are encoded in the address too.
  EXPECT_EQ(Platform::mailto_url("a?b&c,d%e@example.com", "", ""),
            "mailto:a%3Fb%26c%2Cd%25e@example.com?subject=&body=");
  // Newline and tab are percent-encoded, so the finished link has no control characters left for
  // the check to refuse.
  EXPECT_FALSE(Platform::url_problem(Platform::mailto_url("x@y.z", "line\none", "tab\there")).has_value());
}

TEST(Platform, PercentEncodingKeepsOnlyUnreservedAndAskedCharacters) {
  EXPECT_EQ(Platform::percent_encode("Az09-._~ !*'()/"), "Az09-._~%20%21%2A%27%28%29%2F");
  // The second argument names further characters to leave as they are, here the slash.
  EXPECT_EQ(Platform::percent_encode("a/b c", "/"), "a/b%20c");
  // Encoding goes byte by byte, so a byte that is not valid UTF-8 is encoded too.
  EXPECT_EQ(Platform::percent_encode("\xff"), "%FF");
}

TEST(Platform, TimeOfDayText) {
  struct Case {
    const char* text;
    bool ok;
    int seconds;
  };
  // 12:05:30 is 12 × 3600 + 5 × 60 + 30 = 43530. The refused rows have a part out of range, a
  // missing digit or part, wrong separators or no digits at all.
  for (Case c : {Case{"00:00:00", true, 0}, Case{"23:59:59", true, 86399}, Case{"12:05:30", true, 43530},
                 Case{"24:00:00", false, 0}, Case{"12:60:00", false, 0}, Case{"12:00:60", false, 0},
                 Case{"1:00:00", false, 0}, Case{"12:00", false, 0}, Case{"12-00-00", false, 0},
                 Case{"ab:cd:ef", false, 0}, Case{"", false, 0}}) {
    auto t = TimeOfDay::parse(c.text);
    EXPECT_EQ(t.has_value(), c.ok) << c.text;
    if (t) {
      EXPECT_EQ(t->seconds_since_midnight(), c.seconds) << c.text;
      EXPECT_EQ(t->text(), c.text);
    }
  }
  // Seconds wrap in both directions: 86461 leaves 61 after a full day, and -1 becomes 86399, where
  // a plain C++ remainder would stay negative.
  EXPECT_EQ(TimeOfDay::from_seconds(86400 + 61).text(), "00:01:01");
  EXPECT_EQ(TimeOfDay::from_seconds(-1).text(), "23:59:59");
}

TEST(Platform, PrintableShowsControlCharacters) {
  EXPECT_EQ(Platform::printable("a\nb\x7f"), "a\\x0Ab\\x7F");
}

}  // namespace
}  // namespace eng
