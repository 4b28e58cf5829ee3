// Typing mission texts letter by letter: plain letters, colour runs typed one wrapped letter at a
// time, tags other than colour, unclosed runs, and the time each step takes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/rules/MissionTable.h"
#include "game/rules/Typewriter.h"

using namespace eng;
using game::typewriter_steps;

namespace {

// Checks the typing on two levels: typewriter_steps() cuts a text into the pieces to append, and
// typewriter() appends them to a Text widget over time. The first tests compare lists of pieces,
// one of them over every mission statement; the TypewriterTyping tests run the sequence in a small
// app and record when the text changes. An empty piece ties the two together: it shows nothing but
// still takes a full step of time. This tag is 15 characters long, which matters for the unclosed
// runs below.
const std::string kRedTag = "<color=#FF0000>";

// Given one letter it makes the piece expected for a typed letter; given several it makes a whole
// run as it stands in a source text.
std::string red_letter(const std::string& letter) { return kRedTag + letter + "</color>"; }

TEST(TypewriterSteps, EachStepAppendsOnePieceAndColourRunsAreTypedWrappedLetterByLetter) {
  struct Case {
    const char* name;
    std::string full;
    std::vector<std::string> steps;
  };
  const std::string green = "<color=#00FF00>";
  // A closed run of n letters takes n + 1 steps, the last one empty for the closing tag, so an
  // empty run still takes one. In the unclosed case "a" + tag + "bcd" the < is at 1 and typing
  // resumes at 17; the tag fills 1 to 15 and b is at 16, so b is lost and c comes next.
  const Case cases[] = {
      {"plain letters", "abc", {"a", "b", "c"}},
      {"a red run between plain letters",
       "ab" + red_letter("cd") + "e",
       {"a", "b", red_letter("c"), red_letter("d"), "", "e"}},
      {"a Chinese character is one step", "关卡", {"关", "卡"}},
      {"a coloured Chinese word",
       "您" + kRedTag + "灰色</color>.",
       {"您", red_letter("灰"), red_letter("色"), "", "."}},
      {"another tag loses its < and the rest is typed", "<b>x", {"", "b", ">", "x"}},
      {"a size tag is typed as letters", "<size=9>x", {"", "s", "i", "z", "e", "=", "9", ">", "x"}},
      {"an unclosed run is dropped, typing resumes 16 after the <",
       "a" + kRedTag + "bcd",
       {"a", "", "c", "d"}},
      {"an unclosed run at the very end", "a" + kRedTag + "b", {"a", ""}},
      {"a < at the end is dropped", "a<", {"a", ""}},
      {"a cut-off tag at the end is dropped", "a<c", {"a", ""}},
      {"an empty run is one silent step", kRedTag + "</color>x", {"", "x"}},
      {"whatever tag ends a run is skipped as a closing tag",
       green + "ab<size=3>c",
       {green + "a</color>", green + "b</color>", "", "c"}},
      {"two runs", red_letter("a") + " " + red_letter("b"), {red_letter("a"), "", " ", red_letter("b"), ""}},
      {"empty text", "", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(typewriter_steps(k.full), k.steps);
  }
}

TEST(TypewriterSteps, AMalformedByteIsTypedAsItIs) {
  // The literal is split because a hex escape takes in every hex digit after it, and b is one. The
  // byte E5 opens a three-byte UTF-8 character that b does not continue.
  const std::string bad = std::string("a\xE5") + "b";
  EXPECT_EQ(typewriter_steps(bad), (std::vector<std::string>{"a", "\xE5", "b"}));
}

// Over every mission statement: no step shows a tag half-typed, the typed text reads and renders
// like the statement, and the step count is plain letters + coloured letters + one per run.
TEST(TypewriterSteps, EveryMissionStatementTypesWholeTagsAndEndsAsItRenders) {
  for (int m = 0; m < game::missions::kCount; ++m) {
    SCOPED_TRACE(m);
    const std::string full(game::missions::statement(m));
    const std::string shown = strip_tags(full);
    std::string typed;
    size_t runs = 0;
    for (size_t at = full.find(kRedTag); at != std::string::npos; at = full.find(kRedTag, at + 1)) ++runs;
    const std::vector<std::string> steps = typewriter_steps(full);
    for (const std::string& piece : steps) {
      typed += piece;
      const std::string now = strip_tags(typed);
      ASSERT_EQ(now.find('<'), std::string::npos) << typed;
      // After every piece the visible text must be a prefix of the finished one, so no letter
      // appears early or out of order.
      ASSERT_EQ(shown.compare(0, now.size(), now), 0) << typed;
    }
    EXPECT_EQ(strip_tags(typed), shown);
    // The typed text wraps each coloured letter separately, so its raw string differs from the
    // statement and only the parsed results can be compared.
    EXPECT_EQ(parse_rich_text(typed, Color::white(), 14), parse_rich_text(full, Color::white(), 14));
    EXPECT_EQ(steps.size(), utf8_length(shown) + runs);
  }
  // The first mission's 35 plain and 4 coloured characters take 40 steps.
  EXPECT_EQ(typewriter_steps(game::missions::statement(0)).size(), 40u);
}

// Carries no behaviour; it is there to own the sequence, as a component is needed to start one.
struct TypingHost : Component {};

class TypewriterTyping : public ::testing::Test {
 protected:
  TypewriterTyping() : app_(options()) {
    GameObject& obj = app_.create_object("Panel");
    text_ = &obj.add_component<Text>();
    host_ = &obj.add_component<TypingHost>();
  }
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    reg->add<Text>("Text");
    reg->add<TypingHost>("TypingHost");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }
  // The name and the host must match those given to start_sequence(), or this would be false while
  // the typing goes on.
  bool typing() const { return app_.scheduler().is_running(*host_, "typing"); }
  // (time, text) at every change, stepping the frame at `dt`.
  std::vector<std::pair<double, std::string>> record(double seconds, double dt = 0.005) {
    std::vector<std::pair<double, std::string>> out;
    // Starts from the text as it is now, so the letter typed at once by start_sequence() is not
    // reported as a change.
    std::string last = text_->text;
    for (double t = 0; t < seconds; t += dt) {
      app_.step(dt);
      if (text_->text != last) {
        last = text_->text;
        // This is the app's time since its start, not the time since record() was called.
        out.emplace_back(app_.clock().time, last);
      }
    }
    return out;
  }

  mutable App app_;
  Text* text_ = nullptr;
  TypingHost* host_ = nullptr;
};

TEST_F(TypewriterTyping, FirstLetterAtOnceThenOneStepPerWaitAndTheTypingEndsAfterTheLastWait) {
  text_->text = "ab" + red_letter("cd") + "e";
  // The widget's own text is the source: the sequence takes it over and replaces it with the first
  // piece before any frame has passed.
  host_->start_sequence("typing", game::typewriter(text_, 0.025));
  EXPECT_EQ(text_->text, "a");
  auto changes = record(0.2);
  const std::vector<std::string> want = {"ab", "ab" + red_letter("c"),
                                         "ab" + red_letter("c") + red_letter("d"),
                                         "ab" + red_letter("c") + red_letter("d") + "e"};
  ASSERT_EQ(changes.size(), want.size());
  // The silent step after the run delays the e by one step: a at 0, b 0.025, c 0.05, d 0.075, e 0.125.
  const double at[] = {0.025, 0.05, 0.075, 0.125};
  // A change can only show on a frame, so the tolerance is just over one frame of 0.005 s.
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(changes[i].second, want[i]);
    EXPECT_NEAR(changes[i].first, at[i], 0.0051) << i;
  }
  // Six steps with a wait after each end at 0.15 s, within the 0.2 s recorded.
  EXPECT_FALSE(typing());
}

TEST_F(TypewriterTyping, TheFirstMissionStatementTakesOneSecond) {
  text_->text = std::string(game::missions::statement(0));
  // Copied first, because typing overwrites the widget's text.
  const std::string full = text_->text;
  host_->start_sequence("typing", game::typewriter(text_, 0.025));
  // 40 steps of 0.025 s make 1.0 s including the wait after the last piece, so the sequence still
  // runs at 0.99 s and is over shortly after.
  record(0.99);
  EXPECT_TRUE(typing());
  record(0.02);
  EXPECT_FALSE(typing());
  EXPECT_EQ(strip_tags(text_->text), strip_tags(full));
}

TEST_F(TypewriterTyping, TheStepTimeIsReadAtEveryStep) {
  text_->text = "abcd";
  double step = 0.025;
  // The lambda refers to the local variable, so the sequence has to finish within this test; it
  // does so at about 0.25 s.
  host_->start_sequence("typing", game::typewriter(text_, [&step] { return step; }));
  record(0.03);
  ASSERT_EQ(text_->text, "ab");
  // The wait after b began with 0.025 and is not stretched, so c still comes at 0.05. The new
  // value first counts after c, which puts d at 0.15.
  step = 0.1;
  auto changes = record(0.3);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes[0].first, 0.05, 0.0051);
  EXPECT_NEAR(changes[1].first, 0.15, 0.0051);
}

TEST_F(TypewriterTyping, TypingStopsWhenTheWidgetIsRemoved) {
  GameObject& label = app_.create_object("Label");
  Text& other = label.add_component<Text>();
  other.text = "abcdef";
  // The widget sits on another object than the host, so removing it leaves the owner of the
  // sequence alive, and the typing has to end by itself.
  host_->start_sequence("typing", game::typewriter(&other, 0.025));
  app_.step(0.03);
  app_.destroy(label);
  record(0.3);
  EXPECT_FALSE(typing());
}

}  // namespace
