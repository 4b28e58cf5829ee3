// Buttons click on a press and release over them, and their content bindings call operations by
// name with the written argument.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Clicks a button by touch, by mouse and by direct click() calls, and checks which bound
// operations run. ButtonScene puts a 200x80 button at (100, 100) next to a target object carrying
// a Counter; its members initialise in declared order, so the canvas must come before the button
// and the target before its counter. Tests fill the target and call lists, which pair up by index,
// then read the counter and the callback count. The last two tests cover the error messages for
// bad wiring and the parsing of the call text itself.
struct ButtonScene : UiScene {
  GameObject& canvas_obj = canvas("Canvas");
  Button& button = widget<Button>(canvas_obj, "Restart", {100, 100, 200, 80});
  GameObject& target = app->create_object("Veltor Script");
  Counter& counter = target.add_component<Counter>();
  int callbacks = 0;
  ButtonScene() {
    // Counts clicks apart from the bindings, so tests that wire nothing can still tell whether a
    // click happened.
    button.on_click.push_back([this] { ++callbacks; });
    step();
  }
};

TEST(UiButton, BindingWithIntArgumentCallsTheOperation) {
  ButtonScene s;
  // The same object is listed twice because each call needs its own target entry.
  s.button.on_click_targets = {&s.target, &s.target};
  s.button.on_click_calls = {"Counter.Add(5)", "Counter.Bump"};
  s.tap({150, 120});
  EXPECT_EQ(s.counter.total, 5);
  EXPECT_EQ(s.counter.bumps, 1);
  EXPECT_EQ(s.callbacks, 1);
  EXPECT_TRUE(s.errors.empty());
}

TEST(UiButton, ArgumentsOfEveryKind) {
  ButtonScene s;
  s.button.on_click_targets = {&s.target, &s.target, &s.target};
  s.button.on_click_calls = {"Counter.SetRatio(0.25)", "Counter.SetFlag(true)",
                             "Counter.SetName(\"Level 3\")"};
  // click() skips the pointer input and returns whether the click was accepted; the bindings have
  // run by the time it returns.
  ASSERT_TRUE(s.button.click());
  EXPECT_FLOAT_EQ(s.counter.ratio, 0.25f);
  EXPECT_TRUE(s.counter.flag);
  EXPECT_EQ(s.counter.name, "Level 3");
}

TEST(UiButton, ClickNeedsPressAndReleaseOnTheButton) {
  ButtonScene s;
  // Pressed on the button, released off it: no click.
  s.touch(0, TouchPhase::Began, {150, 120});
  s.step();
  EXPECT_TRUE(s.button.pressed());
  s.touch(0, TouchPhase::Moved, {600, 500});
  s.step();
  s.touch(0, TouchPhase::Ended, {600, 500});
  s.step();
  EXPECT_EQ(s.callbacks, 0);
  EXPECT_FALSE(s.button.pressed());
  // Pressed off it and slid onto it: no click either (the press belongs to where it began).
  s.touch(1, TouchPhase::Began, {600, 500});
  s.step();
  s.touch(1, TouchPhase::Moved, {150, 120});
  s.step();
  s.touch(1, TouchPhase::Ended, {150, 120});
  s.step();
  EXPECT_EQ(s.callbacks, 0);
  // Over it, moving about inside: a click.
  s.touch(2, TouchPhase::Began, {150, 120});
  s.step();
  s.touch(2, TouchPhase::Moved, {250, 170});
  // Move and release are both fed before one step, so the release must still find the press that
  // began a frame earlier. (250, 170) is inside, as the button spans 100..300 by 100..180.
  s.touch(2, TouchPhase::Ended, {250, 170});
  s.step();
  EXPECT_EQ(s.callbacks, 1);
}

TEST(UiButton, MouseClicksToo) {
  ButtonScene s;
  // Down and up arrive before any frame has run; the click must not get lost, and after two steps
  // it must have counted once.
  s.app->input().feed_pointer_button(0, true, {150, 120});
  s.app->input().feed_pointer_button(0, false, {150, 120});
  s.step();
  s.step();
  EXPECT_EQ(s.callbacks, 1);
}

TEST(UiButton, NotInteractableOrHiddenDoesNotClick) {
  ButtonScene s;
  s.button.interactable = false;
  s.tap({150, 120});
  // A direct click() obeys the same conditions as a tap and returns false when refused.
  EXPECT_FALSE(s.button.click());
  s.button.interactable = true;
  s.button.game_object().set_active(false);
  s.tap({150, 120});
  EXPECT_FALSE(s.button.click());
  EXPECT_EQ(s.callbacks, 0);
  s.button.game_object().set_active(true);
  s.tap({150, 120});
  // The count is 1, not 3: the two refused taps were dropped and not saved up for later.
  EXPECT_EQ(s.callbacks, 1);
}

TEST(UiButton, LabelAndBackgroundPassThePressToTheButton) {
  ButtonScene s;
  s.button.game_object().add_component<Image>();
  auto& label = s.widget<Text>(s.button.game_object(), "Label", {0, 0, 200, 80});
  label.raycast_target = true;
  s.tap({150, 120});
  // The label covers the whole button and is what the point hits, while the handler for that point
  // is the button on its parent.
  EXPECT_EQ(s.ui().hit_test({150, 120}), &label);
  EXPECT_EQ(s.ui().handler_at({150, 120}), &s.button);
  EXPECT_EQ(s.callbacks, 1);
}

TEST(UiButton, WiringProblemsAreReportedWithWhereAndWhat) {
  UiScene s;
  GameObject& c = s.canvas("Canvas");
  GameObject& target = s.app->create_object("Target");
  GameObject& b = s.box(c, "Broken", {0, 0, 100, 100});
  // Inactive while the button is added, so that its lists are filled before it first wakes and
  // checks them.
  b.set_active(false);
  auto& button = b.add_component<Button>();
  button.on_click_targets = {&target, &target, &target};
  button.on_click_calls = {"Nope.Run", "Counter.Missing", "Counter.Bump"};
  // The wiring is checked when the button first wakes; the missing component only shows on a click.
  b.set_active(true);
  // An unknown class and an unknown operation show up without looking at the target. Counter.Bump
  // exists, so that entry passes here.
  ASSERT_EQ(s.errors.size(), 2u);
  // Cleared so that the click's own messages start at index 0; the click reports all three
  // entries, in list order.
  s.errors.clear();
  button.click();
  ASSERT_EQ(s.errors.size(), 3u);
  EXPECT_NE(s.errors[0].find("Canvas/Broken"), std::string::npos) << s.errors[0];
  EXPECT_NE(s.errors[0].find("no component class Nope"), std::string::npos) << s.errors[0];
  EXPECT_NE(s.errors[1].find("has no operation Missing"), std::string::npos) << s.errors[1];
  EXPECT_NE(s.errors[2].find("no Counter on Target"), std::string::npos) << s.errors[2];
}

TEST(UiButton, CallTextParsing) {
  struct Row {
    const char* text;
    bool ok;
    const char* cls;
    const char* op;
    Value arg;
  };
  // Spaces around the names and an empty pair of brackets are accepted, but a space within a name,
  // a missing part, an unclosed bracket or an unquoted word is not.
  const Row rows[] = {
      {"GameStat.RestartFun", true, "GameStat", "RestartFun", {}},
      {" GameStat . RestartFun () ", true, "GameStat", "RestartFun", {}},
      {"LevelSelect.Open(12)", true, "LevelSelect", "Open", Value(12)},
      {"Zoom.Set(-1.5)", true, "Zoom", "Set", Value(-1.5f)},
      {"Audio.Mute(false)", true, "Audio", "Mute", Value(false)},
      {"Shell.Open(\"menu\")", true, "Shell", "Open", Value(std::string("menu"))},
      {"RestartFun", false, "", "", {}},
      {"GameStat.", false, "", "", {}},
      {"Game Stat.Run", false, "", "", {}},
      {"GameStat.Run(3", false, "", "", {}},
      {"GameStat.Run(three)", false, "", "", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    std::string why;
    auto call = parse_binding_call(r.text, &why);
    // Stops the test on a mismatch, since the lines below dereference the result of rows marked
    // ok.
    ASSERT_EQ(call.has_value(), r.ok);
    if (!r.ok) {
      EXPECT_FALSE(why.empty());
      continue;
    }
    EXPECT_EQ(call->component, r.cls);
    EXPECT_EQ(call->operation, r.op);
    EXPECT_EQ(to_string(call->argument), to_string(r.arg));
    // Printed text alone may not tell one kind of value from another, so the variant's index is
    // compared as well.
    EXPECT_EQ(call->argument.v.index(), r.arg.v.index());
  }
}

}  // namespace
