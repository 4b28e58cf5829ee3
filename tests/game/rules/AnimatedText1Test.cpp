// The short-description panel: which statement it types for which player, what it writes to the
// store, and a mission picked on the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/rules/AnimatedText1.h"

using namespace eng;
using game::AnimatedText1;

namespace {

// Wakes a statement panel in a small App that knows the rules components and Text, then watches
// the text being typed. Waking the root chooses the statement from the stored values and types its
// first letter at once, so a test must store those values before it calls make_panel. typed_after
// then moves time on until the rest has appeared. desc_ points at the text of the panel made last.
class AnimatedText1Test : public ::testing::Test {
 protected:
  AnimatedText1Test() : app_(options()) {}
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<Text>("Text");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  AnimatedText1& make_panel(const std::string& already_there) {
    app_.begin_build();
    GameObject& root = app_.create_object("Short Description");
    desc_ = &app_.create_object("Text", &root).add_component<Text>();
    // Set before waking, because a first-time player past the tutorial gets this very text typed
    // out again.
    desc_->text = already_there;
    auto& panel = root.add_component<AnimatedText1>();
    panel.text_short_desp = desc_;
    panel.MissionStateMent = {"zero", "one", "two", "three"};
    app_.end_build();
    app_.awaken(root);
    return panel;
  }
  std::string typed_after(double seconds) {
    // Small steps let the letters come one after another; one second is about twenty steps, enough
    // for the longest text used here.
    for (double t = 0; t < seconds; t += 0.05) app_.step(0.05);
    return desc_->text;
  }

  App app_;
  Text* desc_ = nullptr;
};

TEST_F(AnimatedText1Test, ActivationTypesTheStatementOfThePlayersMission) {
  struct Case {
    const char* name;
    int user, Tutorial_lvl1, level_complete, level_num;
    const char* first_letter;
    const char* typed;
    int level_num_after;
  };
  // level_complete is 2 and level_num is 3, so "two" shows that the returning player's statement
  // comes from level_complete. In the last case both level_num keys drop from 3 to 0.
  const Case cases[] = {
      {"returning player: the mission to play next", 1, 1, 2, 3, "t", "two", 3},
      {"first-time player past the tutorial: the text already there", 0, 1, 2, 3, "b", "before", 3},
      {"first-time player before the tutorial: mission 0, stored", 0, 0, 2, 3, "z", "zero", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PrefsStore& p = app_.prefs();
    p.set_int(keys::user, k.user);
    p.set_int(keys::Tutorial_lvl1, k.Tutorial_lvl1);
    p.set_int(keys::level_complete, k.level_complete);
    p.set_int(keys::level_num, k.level_num);
    p.set_int(keys::level_num1, k.level_num);
    AnimatedText1& panel = make_panel("before");
    // Read before any step, so the first letter must come from waking itself.
    EXPECT_EQ(desc_->text, k.first_letter);
    EXPECT_EQ(typed_after(1.0), k.typed);
    EXPECT_EQ(p.get_int(keys::level_num), k.level_num_after);
    EXPECT_EQ(p.get_int(keys::level_num1), k.level_num_after);
    // The cases share one App, so the old panel is removed and a short step run before the next is
    // built.
    app_.destroy(panel.game_object());
    app_.step(0.01);
  }
}

TEST_F(AnimatedText1Test, APickedMissionRestartsTheTyping) {
  app_.prefs().set_int(keys::user, 1);
  AnimatedText1& panel = make_panel("");
  app_.step(0.03);
  // Called while the first statement is still being typed; letters left over from it would spoil
  // "three".
  panel.typewriter_of_heading(3);
  EXPECT_EQ(desc_->text, "t");
  EXPECT_EQ(typed_after(1.0), "three");
}

TEST_F(AnimatedText1Test, AStatementTheSceneDoesNotHoldLeavesTheTextAndSaysSo) {
  app_.prefs().set_int(keys::user, 1);
  // The panel holds statements 0 to 3, so 30 lies past the end.
  app_.prefs().set_int(keys::level_complete, 30);
  std::vector<std::string> warnings;
  // Installed before the panel is made, so a warning given while it wakes is caught.
  app_.log().set_sink([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning) warnings.emplace_back(line);
  });
  make_panel("before");
  EXPECT_EQ(typed_after(0.5), "before");
  // Exactly one warning after half a second of steps means it is not repeated each frame; the
  // assert also guards the index below.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("30"), std::string::npos);
}

}  // namespace
