// Rich-text tags as the game writes them (mission statements in red, the range label's small
// unit, the typewriter's one-letter colour runs), and what stays plain text.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// Parses marked-up strings into runs, each a stretch of text with one colour and one size, and
// compares them with a table of expected results. The parser is handed a base colour and size,
// which hold wherever no tag applies; the table assumes white and 14. The other tests check UTF-8
// decoding, including broken bytes, and the Text component, which takes the base style from its
// own fields.
constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// Alpha 80 in hex is 128 of 255, about 0.502; a plain 0.5 would fail the 1e-6 tolerance.
const Color kBlueHalf{0, 0, 1, 128 / 255.0f};

struct Case {
  const char* name;
  std::string text;
  std::string plain;
  // Joined in order, these spell `plain`; empty text has no runs at all.
  std::vector<TextRun> runs;
};

// Colour and size nest independently: in the out-of-order row, closing the colour leaves size 8
// open, so "b" is white at 8. Closing an inner colour returns to the outer one, as "d" turns green
// again. A malformed or unknown tag stays in the text and changes no style.
std::vector<Case> cases() {
  return {
      {"plain", "abc", "abc", {{"abc", kBase, 14}}},
      {"empty", "", "", {}},
      {"chinese colour run",
       "干掉 <color=#FF0000>那个穿蓝色衬衫的人</color>, 他是整个团伙的头.",
       "干掉 那个穿蓝色衬衫的人, 他是整个团伙的头.",
       {{"干掉 ", kBase, 14}, {"那个穿蓝色衬衫的人", kRed, 14}, {", 他是整个团伙的头.", kBase, 14}}},
      {"nested colours with alpha",
       "a<color=#00FF00>b<color=#0000FF80>c</color>d</color>e",
       "abcde",
       {{"a", kBase, 14}, {"b", kGreen, 14}, {"c", kBlueHalf, 14}, {"d", kGreen, 14}, {"e", kBase, 14}}},
      {"size", "10 <size=10>英尺</size>", "10 英尺", {{"10 ", kBase, 14}, {"英尺", kBase, 10}}},
      {"size inside colour",
       "<color=#ff0000>x<size=20>y</size></color>",
       "xy",
       {{"x", kRed, 14}, {"y", kRed, 20}}},
      {"closing out of order closes each kind",
       "<color=#FF0000><size=8>a</color>b</size>c",
       "abc",
       {{"a", kRed, 8}, {"b", kBase, 8}, {"c", kBase, 14}}},
      {"one-letter runs of one colour merge",
       "<color=#FF0000>灰</color><color=#FF0000>色</color>",
       "灰色",
       {{"灰色", kRed, 14}}},
      {"unclosed tag runs to the end",
       "ok <color=#FF0000>abc",
       "ok abc",
       {{"ok ", kBase, 14}, {"abc", kRed, 14}}},
      {"unknown tag is text", "<b>bold</b>", "<b>bold</b>", {{"<b>bold</b>", kBase, 14}}},
      {"bad colour is text",
       "<color=#GG0000>x</color>",
       "<color=#GG0000>x</color>",
       {{"<color=#GG0000>x</color>", kBase, 14}}},
      {"short colour is text", "<color=#F00>x", "<color=#F00>x", {{"<color=#F00>x", kBase, 14}}},
      {"closing with nothing open is text", "a</size>b", "a</size>b", {{"a</size>b", kBase, 14}}},
      {"size without digits is text",
       "<size=>a<size=1x>",
       "<size=>a<size=1x>",
       {{"<size=>a<size=1x>", kBase, 14}}},
      {"angle brackets in prose", "3 < 4 > 2", "3 < 4 > 2", {{"3 < 4 > 2", kBase, 14}}},
      {"unterminated tag", "x<color=#FF0000", "x<color=#FF0000", {{"x<color=#FF0000", kBase, 14}}},
      {"newline kept", "一\n<size=9>二</size>", "一\n二", {{"一\n", kBase, 14}, {"二", kBase, 9}}},
  };
}

TEST(UiRichText, ParsesAndStripsTags) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(strip_tags(c.text), c.plain);
    std::vector<TextRun> runs = parse_rich_text(c.text, kBase, 14);
    // Has to stop the test on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].utf8, c.runs[i].utf8) << "run " << i;
      EXPECT_EQ(runs[i].size, c.runs[i].size) << "run " << i;
      EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-6) << "run " << i;
      EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-6) << "run " << i;
      EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-6) << "run " << i;
      EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-6) << "run " << i;
    }
  }
}

TEST(UiRichText, CountsCharactersNotBytes) {
  // Four Chinese characters, a comma and a space: 6 characters in 14 bytes.
  EXPECT_EQ(utf8_length("您好, 穿着"), 6u);
  EXPECT_EQ(utf8_decode("英尺"), std::u32string(U"英尺"));
  // A stray byte and a cut-off sequence read as replacement characters, and decoding goes on.
  EXPECT_EQ(utf8_decode("a\xff"
                        "b"),
            std::u32string(U"a\uFFFDb"));
  // The first byte announces three but only two are there; each leftover byte gives its own
  // replacement character.
  EXPECT_EQ(utf8_decode("\xe7\x81"), std::u32string(U"\uFFFD\uFFFD"));
  // An overlong encoding of '/' is not a character.
  EXPECT_EQ(utf8_decode("\xc0\xaf"), std::u32string(U"\uFFFD\uFFFD"));
  std::string round;
  // One character each of one, three and four bytes, so the round trip covers several encoded
  // lengths.
  for (char32_t cp : std::u32string(U"x穿😀")) round += utf8_encode(cp);
  EXPECT_EQ(round, "x穿😀");
}

TEST(UiRichText, TextWithRichTextOffShowsTags) {
  Text t;
  t.text = "<color=#FF0000>红</color>";
  t.color = kGreen;
  t.font_size = 30;
  // The tag's red wins over the component's green, while the size, which no tag sets, comes from
  // font_size.
  ASSERT_EQ(t.runs().size(), 1u);
  EXPECT_EQ(t.runs()[0].color, kRed);
  EXPECT_EQ(t.runs()[0].size, 30);
  EXPECT_EQ(t.plain(), "红");
  // The runs were already read once; the same object must now give a new answer, so a stale result
  // would fail below.
  t.rich_text = false;
  ASSERT_EQ(t.runs().size(), 1u);
  EXPECT_EQ(t.runs()[0].utf8, t.text);
  EXPECT_EQ(t.runs()[0].color, kGreen);
  EXPECT_EQ(t.plain(), t.text);
}

}  // namespace
