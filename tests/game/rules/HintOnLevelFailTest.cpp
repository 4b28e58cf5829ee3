// The failure panel's hint button and the target text: each picks the entry of the mission being
// played from its per-mission list, and says where when the list has none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/services/ScriptedPlatform.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/rules/HintOnLevelFail.h"
#include "game/rules/ShowingTargerText.h"

using namespace eng;

namespace {

// These tests run the two components in an App that registers just the rules classes and Text,
// with scripted services standing in for the platform so that opened pages are recorded. Each test
// stores a zero-based mission index under keys::level_num and fills the component's list. It then
// either calls OpenHint() or steps one frame so the target text is written. Log lines of level
// Error or above collect in errors_, which shows whether a missing entry was reported.
class HintOnLevelFailTest : public ::testing::Test {
 protected:
  HintOnLevelFailTest() : app_(options()), services_(app_.system<Services>().use_scripted()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      // The view is copied into an owned string, so a test can still read the line after the
      // logging call has returned.
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
  }
  // Static because it runs in the constructor's initializer list, before app_ exists.
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<Text>("Text");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }
  // Gives 49 entries for indexes 0 to 48, each ending in its own index, so the chosen entry shows
  // which index was used.
  static std::vector<std::string> per_mission(const std::string& prefix) {
    std::vector<std::string> out;
    for (int i = 0; i < 49; ++i) out.push_back(prefix + std::to_string(i));
    return out;
  }

  // Must stay declared before services_, which is initialised from a system of this app.
  App app_;
  ScriptedServices services_;
  std::vector<std::string> errors_;
};

TEST_F(HintOnLevelFailTest, TheHintButtonOpensTheHintPageOfTheMissionBeingPlayed) {
  auto& hint = app_.create_object("HintButton").add_component<game::HintOnLevelFail>();
  hint.URL = per_mission("https://hints.example.com/mission/");
  app_.step(1.0 / 60);
  // Indexes 0 and 48 are the two ends of the list. One component serves all three presses, so the
  // mission has to be read on each press and not remembered from the first frame.
  for (int mission : {0, 17, 48}) {
    app_.prefs().set_int(keys::level_num, mission);
    hint.OpenHint();
  }
  EXPECT_EQ(services_.platform.opened(), (std::vector<std::string>{"https://hints.example.com/mission/0",
                                                                   "https://hints.example.com/mission/17",
                                                                   "https://hints.example.com/mission/48"}));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(HintOnLevelFailTest, AMissionWithoutAHintPageOpensNothingAndSaysWhich) {
  auto& hint = app_.create_object("HintButton").add_component<game::HintOnLevelFail>();
  // With one entry the only valid index is 0, so mission 30 falls past the end.
  hint.URL = {"https://hints.example.com/0"};
  app_.prefs().set_int(keys::level_num, 30);
  hint.OpenHint();
  EXPECT_TRUE(services_.platform.opened().empty());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("HintButton"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("30"), std::string::npos) << errors_[0];
}

TEST_F(HintOnLevelFailTest, TheTargetTextShowsTheLineOfTheMissionBeingPlayed) {
  // The mission is stored before the step because the text is filled in during that frame.
  app_.prefs().set_int(keys::level_num, 12);
  auto& target = app_.create_object("Target").add_component<game::ShowingTargerText>();
  target.TargetText = &app_.create_object("TargetLine").add_component<Text>();
  target.Texts = per_mission("目标 ");
  app_.step(1.0 / 60);
  EXPECT_EQ(target.TargetText->text, "目标 12");
}

TEST_F(HintOnLevelFailTest, ATargetTextListWithoutTheMissionLeavesTheTextAndSaysWhich) {
  app_.prefs().set_int(keys::level_num, 40);
  auto& target = app_.create_object("Target").add_component<game::ShowingTargerText>();
  target.TargetText = &app_.create_object("TargetLine").add_component<Text>();
  // A recognisable text tells "left alone" apart from "cleared" when the list has no entry 40.
  target.TargetText->text = "as placed";
  target.Texts = {"a", "b"};
  app_.step(1.0 / 60);
  EXPECT_EQ(target.TargetText->text, "as placed");
  // Asserted, not expected, because the next line indexes errors_[0].
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Texts"), std::string::npos) << errors_[0];
}

}  // namespace
