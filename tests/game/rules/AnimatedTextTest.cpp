// The mission statement panel of the mission list: which statement it types for which player,
// what it writes to the store, the heading, the gun picture and a mission picked on the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/progression/MyLevelSelection.h"
#include "game/rules/AnimatedText.h"
#include "game/rules/MissionTable.h"

using namespace eng;
using game::AnimatedText;
namespace missions = game::missions;

namespace {

// Starting values for one player's save. The fields carry the names of the keys that store()
// writes, so a brace list such as {1, 1, 7, 12} reads as user, Tutorial_lvl1, level_complete,
// level_num.
struct Store {
  int user, Tutorial_lvl1, level_complete, level_num;
};

// Tests write the save with store() first and build the panel with make_panel() second, because
// the panel reads the save as it wakes. After that the fixture's pointers show what the panel
// wrote.
class AnimatedTextTest : public ::testing::Test {
 protected:
  AnimatedTextTest() : app_(options()) {}

  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<Text>("Text");
    game::register_progression_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  // level_num goes to both mission keys, so a test that later finds them equal knows that the
  // panel either left both alone or changed both.
  void store(const Store& s) {
    PrefsStore& p = app_.prefs();
    p.set_int(keys::user, s.user);
    p.set_int(keys::Tutorial_lvl1, s.Tutorial_lvl1);
    p.set_int(keys::level_complete, s.level_complete);
    p.set_int(keys::level_num, s.level_num);
    p.set_int(keys::level_num1, s.level_num);
  }
  int pref(std::string_view key) { return app_.prefs().get_int(key); }

  // The panel as the menu scene lays it out, switched on once built.
  AnimatedText& make_panel(int string_index = 0) {
    // The panel's fields are filled between begin_build and end_build, and awaken comes last. The
    // panel therefore finds its text area, heading and gun list in place when it wakes.
    app_.begin_build();
    GameObject& root = app_.create_object("MissionDes");
    area_ = &app_.create_object("Statement", &root).add_component<Text>();
    heading_ = &app_.create_object("Number", &root).add_component<Text>();
    GameObject& label = app_.create_object("Mission Text", &root);
    label.set_tag(std::string(tags::mission_text));
    label_ = &label.add_component<Text>();
    // A marker rather than an empty text, so that a test can tell a label the panel left alone
    // from one it wrote.
    label_->text = "unchanged";
    heading_->text = "unchanged";
    // The pictures are appended to guns_, and the whole vector is then copied into the panel. A
    // test that builds a second panel has to clear guns_ in between.
    for (int g = 0; g < 3; ++g) guns_.push_back(&app_.create_object("Gun " + std::to_string(g), &root));
    auto& panel = root.add_component<AnimatedText>();
    panel.TextArea = area_;
    panel.mission_number = &heading_->game_object();
    panel.stringIndex = string_index;
    for (GameObject* g : guns_) panel.guns_img.push_back(g);
    app_.end_build();
    app_.awaken(root);
    return panel;
  }

  // Runs about `seconds` of game time in frames of 0.05 s, so 3.0 is some 60 frames, enough for
  // the statements used here to be typed to their end.
  std::string typed_after(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) app_.step(0.05);
    return area_->text;
  }

  // The pointers below refer to objects that live in this App. They are filled by make_panel() and
  // describe the panel built last.
  App app_;
  Text* area_ = nullptr;
  Text* heading_ = nullptr;
  Text* label_ = nullptr;
  std::vector<GameObject*> guns_;
};

TEST_F(AnimatedTextTest, ActivationPicksTheStatementAndTheHeadingForThePlayer) {
  struct Case {
    const char* name;
    Store before;
    int string_index;
    // `shown` is the 0-based mission whose statement is typed; the other three are the panel's
    // index and the stored values expected after activation.
    int shown, string_index_after, level_complete_after, level_num_after;
    const char* heading;
    const char* label;
  };
  // The heading is 1-based: level_complete 7 shows statement 7 under the number 8. A stored 49 is
  // brought down to 46, which is also written back. With user 0 the heading stays untouched, and
  // Tutorial_lvl1 decides between keeping stringIndex 4 and going back to mission 0, which also
  // resets both mission keys.
  const Case cases[] = {
      {"returning player sees the mission to play next", {1, 1, 7, 12}, 3, 7, 7, 7, 12, "关卡8", "unchanged"},
      {"every mission cleared shows mission 46 and stores it",
       {1, 1, 49, 12},
       0,
       46,
       46,
       46,
       12,
       "关卡47",
       "unchanged"},
      {"first-time player past the tutorial keeps the mission last shown",
       {0, 1, 5, 9},
       4,
       4,
       4,
       5,
       9,
       "unchanged",
       "unchanged"},
      {"first-time player before the tutorial sees mission 0",
       {0, 0, 5, 9},
       4,
       0,
       0,
       5,
       0,
       "unchanged",
       "关卡  1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    store(k.before);
    AnimatedText& panel = make_panel(k.string_index);
    EXPECT_EQ(panel.stringIndex, k.string_index_after);
    EXPECT_EQ(pref(keys::level_complete), k.level_complete_after);
    EXPECT_EQ(pref(keys::level_num), k.level_num_after);
    EXPECT_EQ(pref(keys::level_num1), k.level_num_after);
    EXPECT_EQ(heading_->text, k.heading);
    EXPECT_EQ(label_->text, k.label);
    EXPECT_EQ(app_.statics<game::AnimatedTextStatics>().ani.get(), &panel);
    // An assertion that ends the test, because the next line reads element 48 and needs at least
    // 49 entries.
    ASSERT_GE(panel.MissionStateMent.size(), 49u);
    EXPECT_EQ(panel.MissionStateMent[48], missions::statement(48));
    typed_after(3.0);
    // Tags are stripped on both sides, so the comparison is of the visible characters and not of
    // the markup around them.
    EXPECT_EQ(strip_tags(area_->text), strip_tags(missions::statement(k.shown)));
    app_.destroy(panel.game_object());
    app_.step(0.01);
    // Without this the next case would hand its panel six pictures, the first three belonging to
    // the panel just destroyed.
    guns_.clear();
  }
}

TEST_F(AnimatedTextTest, TheStatementIsTypedNotPlaced) {
  store({1, 1, 0, 0});
  make_panel();
  // The first character is there on activation, before any frame has run; one frame of 0.03 s
  // brings the second.
  EXPECT_EQ(area_->text, "您");
  app_.step(0.03);
  EXPECT_EQ(area_->text, "您好");
}

TEST_F(AnimatedTextTest, OnlyThePictureOfTheEquippedGunIsShown) {
  store({1, 1, 0, 0});
  // Stored before the panel is built: the pictures are checked straight after activation, with no
  // frame in between.
  app_.prefs().set_int(keys::gun, 1);
  make_panel();
  EXPECT_FALSE(guns_[0]->active_self());
  EXPECT_TRUE(guns_[1]->active_self());
  EXPECT_FALSE(guns_[2]->active_self());
}

TEST_F(AnimatedTextTest, BeforeItsFirstFrameItChoosesTheNextMissionOnTheList) {
  GameObject& menu = app_.create_object("Veltor's Script");
  menu.add_component<game::MyLevelSelection>();
  // level_complete 6 is the 0-based mission to play next, and level_num starts at 0 so that the
  // change to 7, its 1-based number on the list, can be seen after one frame.
  store({1, 1, 6, 0});
  make_panel();
  app_.step(0.01);
  EXPECT_EQ(pref(keys::level_num), 7);
}

TEST_F(AnimatedTextTest, APickedMissionReplacesTheTypingAndSetsTheIndexFromTheStore) {
  store({1, 1, 0, 0});
  AnimatedText& panel = make_panel();
  // Lets the first statement get under way, so that the pick below interrupts typing in progress.
  app_.step(0.1);
  // The mission list has stored the 1-based number of the button before calling.
  app_.prefs().set_int(keys::level_num, 4);
  panel.mission_heading(3);
  EXPECT_EQ(heading_->text, "关卡 4");
  // The stored button number 4 gives index 3, the same mission as the argument.
  EXPECT_EQ(panel.stringIndex, 3);
  typed_after(3.0);
  // If the first statement were still being typed, its characters would show up in this text.
  EXPECT_EQ(strip_tags(area_->text), strip_tags(missions::statement(3)));
}

TEST_F(AnimatedTextTest, TextcallPlacesTheStatementWholeAndEndsAnyTyping) {
  store({1, 1, 2, 0});
  AnimatedText& panel = make_panel();
  panel.textcall();
  // Compared with the tags left in, since the statement is placed in one go and no frame has run
  // since the call.
  EXPECT_EQ(area_->text, missions::statement(2));
  typed_after(3.0);
  // Activation had started to type the same statement. The text staying whole for three more
  // seconds shows that the typing has stopped.
  EXPECT_EQ(area_->text, missions::statement(2));
}

TEST_F(AnimatedTextTest, AStoredIndexOutsideTheMissionsLeavesTheStatementAndSaysSo) {
  store({1, 1, 60, 0});
  std::vector<std::string> warnings;
  // Installed before the panel is built, because the first warning is logged during activation.
  app_.log().set_sink([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning) warnings.emplace_back(line);
  });
  AnimatedText& panel = make_panel();
  EXPECT_EQ(area_->text, "");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("60"), std::string::npos);
  // 49 is the first index past the last mission, 48, so the pick is refused with a warning of its
  // own.
  panel.mission_heading(49);
  EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
