// The statement panels that place the stored mission's statement without typing it, and the
// label that keeps its text aside.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/rules/AnimatedText2.h"
#include "game/rules/AnimatedText3.h"
#include "game/rules/MissionTable.h"
#include "game/rules/UITextTypeWriter.h"

using namespace eng;

namespace {

// Covers three components that do their work on a Text as they wake: two place the statement of
// the stored level_num whole, and the third moves its text into a field and leaves the label
// blank. Each test stores what is needed, wires the objects between begin_build and end_build,
// wakes the root by hand and reads the result straight away. For the two panels a further step
// shows that the placed text stays.
class StatementPanelsTest : public ::testing::Test {
 protected:
  StatementPanelsTest() : app_(options()) {}
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<Text>("Text");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }
  App app_;
};

TEST_F(StatementPanelsTest, AnimatedText3PlacesTheStoredMissionsStatementInTheBriefingText) {
  app_.prefs().set_int(keys::level_num, 37);
  app_.begin_build();
  GameObject& root = app_.create_object("Statement Panel");
  GameObject& briefing = app_.create_object("Briefing", &root);
  Text& text = briefing.add_component<Text>();
  auto& panel = root.add_component<game::AnimatedText3>();
  // Only the object is handed over; the panel finds the Text on it and fills text_desp itself.
  panel.mission_briefing = &briefing;
  app_.end_build();
  app_.awaken(root);

  EXPECT_EQ(text.text, game::missions::statement(37));
  EXPECT_EQ(panel.text_desp.get(), &text);
  // The test never fills this list, so the 49 statements are the panel's own, and index 37 lies
  // within them.
  EXPECT_EQ(panel.MissionStateMent.size(), 49u);
  app_.step(0.05);
  EXPECT_EQ(text.text, game::missions::statement(37));

  // Its typing, which the game never starts by itself, types the placed text.
  panel.start_sequence("typewriter_Effect", panel.typewriter_Effect());
  // No step is needed for the first character. It takes three bytes in UTF-8, so the typing has to
  // advance by whole characters, not bytes.
  EXPECT_EQ(text.text, "进");
}

TEST_F(StatementPanelsTest, AnimatedText2PlacesItsOwnStatementOfTheStoredMission) {
  app_.prefs().set_int(keys::level_num, 1);
  app_.begin_build();
  GameObject& root = app_.create_object("Short Panel");
  Text& text = app_.create_object("Text", &root).add_component<Text>();
  auto& panel = root.add_component<game::AnimatedText2>();
  // Here the list and the Text both come from the test, so the stored 1 must pick the second
  // entry, "one".
  panel.MissionStateMent = {"zero", "one"};
  panel.text_short_desp = &text;
  app_.end_build();
  app_.awaken(root);
  EXPECT_EQ(text.text, "one");
  app_.step(0.05);
  EXPECT_EQ(text.text, "one");
}

TEST_F(StatementPanelsTest, UITextTypeWriterKeepsItsTextAsideAndBlanksIt) {
  app_.begin_build();
  GameObject& obj = app_.create_object("Story");
  Text& text = obj.add_component<Text>();
  // Has to be there before waking, when the writer copies it to story and then blanks the label;
  // in the other order story would be empty.
  text.text = "从前";
  auto& writer = obj.add_component<game::UITextTypeWriter>();
  app_.end_build();
  app_.awaken(obj);
  EXPECT_EQ(writer.story, "从前");
  EXPECT_EQ(writer.txt.get(), &text);
  EXPECT_EQ(text.text, "");
}

}  // namespace
