// The animation controller's state table: which state layer 0 is in after the game sets flags,
// numbers and triggers, and how bad table lines are refused.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "tests/FrameTimes.h"

using namespace eng;

namespace {

// Checks the Animator's state table by changing parameters between frames, stepping the App, and
// reading which state the controller is in. The fixture builds an App with the animation classes
// and no build list, and make() adds an Animator with a default state and a table of text rows.
// Most behaviour is covered by a list of cases, each a table with a script of steps; the other
// tests take on exit times, switching off, refused rows, reflection and a failing controller.
// Parameters belong to one Animator, so several can live in the same App without disturbing each
// other.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    auto reg = std::make_shared<ClassRegistry>();
    register_anim_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
  }
  Animator& make(const std::string& default_state, const std::vector<std::string>& table) {
    Animator& a = app->create_object("person").add_component<Animator>();
    a.default_state = default_state;
    a.set_transitions(table);
    return a;
  }
  std::unique_ptr<App> app;
};

// One frame per step: the action runs between frames, then the state is read after the frame.
struct Step {
  std::function<void(Animator&)> action;
  std::string state;
};

// One table and the steps played against it. The steps run in order on a single Animator, so
// parameters and state carry over from one to the next.
struct TableCase {
  const char* name;
  // May be empty: the controller then starts in the source state of the first row that does not
  // begin with "Any".
  std::string default_state;
  std::vector<std::string> table;
  std::vector<Step> steps;
};

// For steps that only let a frame pass, to show that a state holds or that a pending change
// arrives a frame later.
void nothing(Animator&) {}

TEST_F(AnimatorTest, StateTableCases) {
  // Each case pins one rule of the table. A trigger no row can use yet stays set: "jump" is set in
  // "Walk", outlasts the frame that enters "Idle" and fires on the next one. With "go" true for
  // both rows, A reaches B in the first frame and C only in the second. Comparisons are strict
  // where written so: a speed of 0.5 fails "> 0.5" and 0.75 passes. State and flag names may
  // contain spaces, as "Firing Rifle" does.
  const std::vector<TableCase> cases = {
      {"bool flag on and off",
       "Idle",
       {"Idle -> Walk when Walk", "Walk -> Idle when !Walk"},
       {{nothing, "Idle"},
        {[](Animator& a) { a.set_bool("Walk", true); }, "Walk"},
        {nothing, "Walk"},
        {[](Animator& a) { a.set_bool("Walk", false); }, "Idle"}}},
      {"flag compared with true and false",
       "Idle",
       {"Idle -> Run when Run == true", "Run -> Idle when Run == false"},
       {{[](Animator& a) { a.set_bool("Run", true); }, "Run"},
        {[](Animator& a) { a.set_bool("Run", false); }, "Idle"}}},
      {"trigger consumed by the one transition that uses it",
       "Idle",
       {"Idle -> Panic when trigger panic_trig", "Panic -> Idle when Calm"},
       {{[](Animator& a) { a.set_trigger("panic_trig"); }, "Panic"},
        {[](Animator& a) { a.set_bool("Calm", true); }, "Idle"},
        {[](Animator& a) { a.set_bool("Calm", false); }, "Idle"}}},
      {"trigger waits for a state that uses it",
       "Walk",
       {"Walk -> Idle when Stop", "Idle -> Jump when trigger jump"},
       {{[](Animator& a) { a.set_trigger("jump"); }, "Walk"},
        {[](Animator& a) { a.set_bool("Stop", true); }, "Idle"},
        {nothing, "Jump"}}},
      {"Any state wins over the current state's own transitions and is not re-entered",
       "Idle",
       {"Idle -> Walk when Walk", "Walk -> Run when Run", "Any -> Die when Die"},
       {{[](Animator& a) { a.set_bool("Walk", true); }, "Walk"},
        {[](Animator& a) {
           // Both flags are set before the same frame, so "Walk -> Run" and "Any -> Die" match
           // together; "Die" wins although its row comes last.
           a.set_bool("Run", true);
           a.set_bool("Die", true);
         },
         "Die"},
        {nothing, "Die"}}},
      {"int compare",
       "Idle",
       {"Idle -> Aim when level >= 2", "Aim -> Idle when level < 2"},
       {{[](Animator& a) { a.set_integer("level", 1); }, "Idle"},
        {[](Animator& a) { a.set_integer("level", 2); }, "Aim"},
        {[](Animator& a) { a.set_integer("level", 3); }, "Aim"},
        {[](Animator& a) { a.set_integer("level", -1); }, "Idle"}}},
      {"int equality and float compare",
       "A",
       {"A -> B when mode == 3", "B -> C when speed > 0.5", "C -> A when mode != 3"},
       {{[](Animator& a) { a.set_integer("mode", 2); }, "A"},
        {[](Animator& a) { a.set_integer("mode", 3); }, "B"},
        {[](Animator& a) { a.set_float("speed", 0.5f); }, "B"},
        {[](Animator& a) { a.set_float("speed", 0.75f); }, "C"},
        {[](Animator& a) { a.set_integer("mode", 0); }, "A"}}},
      {"all conditions of a transition must hold",
       "Idle",
       {"Idle -> Firing Rifle when Firing Rifle and ammo > 0"},
       {{[](Animator& a) { a.set_bool("Firing Rifle", true); }, "Idle"},
        {[](Animator& a) { a.set_integer("ammo", 1); }, "Firing Rifle"}}},
      {"one transition per frame",
       "A",
       {"A -> B when go", "B -> C when go"},
       {{[](Animator& a) { a.set_bool("go", true); }, "B"}, {nothing, "C"}}},
      {"first matching row in table order",
       "Idle",
       {"Idle -> Walk when go", "Idle -> Run when go"},
       {{[](Animator& a) { a.set_bool("go", true); }, "Walk"}}},
      {"empty default starts in the first state a transition leaves",
       "",
       {"Any -> Die when Die", "Sit -> Stand when Up"},
       {{nothing, "Sit"}, {[](Animator& a) { a.set_bool("Up", true); }, "Stand"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Animator for each case, so no flag or trigger leaks in from the case before.
    Animator& a = make(c.default_state, c.table);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // The action has to come before the step, because the table is evaluated during the frame.
      c.steps[i].action(a);
      app->step(kFrame60);
      EXPECT_EQ(a.current_state(), c.steps[i].state) << "after step " << i;
      EXPECT_TRUE(a.is_name(c.steps[i].state));
    }
  }
}

TEST_F(AnimatorTest, TriggerIsClearedWhenUsed) {
  // The way back is timed, not conditional, so the controller returns to "Idle" by itself and
  // would meet the trigger row again if the trigger were still set.
  Animator& a = make("Idle", {"Idle -> Panic when trigger panic_trig", "Panic -> Idle after 0.1"});
  a.set_trigger("panic_trig");
  app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Panic");
  EXPECT_FALSE(a.get_trigger("panic_trig"));
  // 12 frames are 0.2 s, well past the 0.1 s exit time, which leaves several frames in "Idle" for
  // a leftover trigger to show itself.
  for (int i = 0; i < 12; ++i) app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Idle");  // and it does not panic again without a new trigger
  a.set_trigger("panic_trig");
  // Set and reset with no frame between them, so the table never sees the trigger.
  a.reset_trigger("panic_trig");
  app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeCountsSecondsInTheStateScaledBySpeed) {
  Animator& a = make("Shoot", {"Shoot -> Idle after 0.5"});
  // 29 frames come to about 0.483 s, just short of the exit time. The 30th brings it to 0.5 s,
  // which already counts as reached.
  for (int i = 0; i < 29; ++i) app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Shoot");
  app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Idle");
  EXPECT_EQ(a.previous_state(), "Shoot");

  Animator& fast = make("Shoot", {"Shoot -> Idle after 0.5"});
  fast.speed = 2;
  // 15 frames are 0.25 s, doubled by the speed to the 0.5 s the row asks for.
  for (int i = 0; i < 15; ++i) app->step(kFrame60);
  EXPECT_EQ(fast.current_state(), "Idle");

  // With a condition as well, both must hold.
  Animator& both = make("Shoot", {"Shoot -> Reload after 0.25 when ammo == 0"});
  // 0.5 s is twice the exit time, so the time part of the row holds and the outcome rests on the
  // condition.
  for (int i = 0; i < 30; ++i) app->step(kFrame60);
  EXPECT_EQ(both.current_state(), "Reload");  // ammo reads 0 when never set
}

TEST_F(AnimatorTest, GameClockDrivesExitTimes) {
  Animator& a = make("Shoot", {"Shoot -> Idle after 0.5"});
  app->clock().time_scale = 0;
  // 60 frames would be 1 s at normal scale, twice the exit time. With the scale at 0 no game time
  // passes, so the state is never left.
  for (int i = 0; i < 60; ++i) app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Shoot");
}

TEST_F(AnimatorTest, SwitchedOffControllerFreezesItsState) {
  Animator& a = make("Idle", {"Idle -> Walk when Walk"});
  a.set_enabled(false);
  // Parameters can still be set while the controller is off. The flag is kept, and the first frame
  // after switching on acts on it.
  a.set_bool("Walk", true);
  app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Idle");
  a.set_enabled(true);
  app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Walk");
}

TEST_F(AnimatorTest, ControllerThatForgetsOnDisableStartsOver) {
  Animator& a = make("Idle", {"Idle -> Walk when Walk"});
  a.keep_state_on_disable = false;
  a.set_bool("Walk", true);
  app->step(kFrame60);
  ASSERT_EQ(a.current_state(), "Walk");
  // No frame runs between the two calls, so the reset comes from the switching itself and not from
  // a later step.
  a.game_object().set_active(false);
  a.game_object().set_active(true);
  EXPECT_EQ(a.current_state(), "Idle");
  // Parameters are forgotten along with the state; a flag left true would send the controller
  // straight back to "Walk".
  EXPECT_FALSE(a.get_bool("Walk"));
}

TEST_F(AnimatorTest, PlayJumpsToAState) {
  Animator& a = make("Idle", {"Dance -> Idle after 1"});
  // Takes effect at once, without a frame and without a row leading to "Dance". The exit time then
  // counts from here: 60 frames make the 1 s of the row.
  a.play("Dance");
  EXPECT_EQ(a.current_state(), "Dance");
  for (int i = 0; i < 60; ++i) app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Idle");
}

TEST_F(AnimatorTest, BadTableLinesAreRefusedWithTheLineAndTheTableKept) {
  struct Bad {
    std::string line;
    // A fragment of the expected message, not the whole text.
    std::string says;
  };
  // Covers both ends of the arrow, a row with neither "after" nor "when", and unfinished
  // conditions. "Any" may only be a source, and a negative time gets the same message as a word
  // that is no number.
  const std::vector<Bad> bad = {
      {"Idle Walk", "expected \"From -> To\""},
      {" -> Walk when Walk", "no state before"},
      {"Idle -> when Walk", "no state after"},
      {"Idle -> Walk", "needs a condition"},
      {"Idle -> Walk when level >= high", "expected a number"},
      {"Idle -> Any when x", "\"Any\" can only be"},
      {"Idle -> Walk after soon", "\"after\" needs a number"},
      {"Idle -> Walk after -1", "\"after\" needs a number"},
      {"Idle -> Walk when trigger ", "needs a parameter name"},
      {"Idle -> Walk when Walk and ", "empty condition"},
      {"Idle -> Walk when", "nothing follows"},
  };
  Animator& a = make("Idle", {"Idle -> Walk when Walk"});
  for (const auto& b : bad) {
    SCOPED_TRACE(b.line);
    try {
      // The valid row comes first, so a setter that stored rows as it parsed them would be caught
      // by the check on transitions() below.
      a.set_transitions({"Walk -> Idle when !Walk", b.line});
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(b.says), std::string::npos) << what;
    }
    EXPECT_EQ(a.transitions(), std::vector<std::string>{"Idle -> Walk when Walk"});
  }
}

TEST_F(AnimatorTest, TableIsAReflectedListOfLines) {
  const ClassInfo* info = app->classes().find("Animator");
  ASSERT_NE(info, nullptr);
  // Content sets these fields by name, so renaming one would break templates that use it.
  for (const char* f : {"enabled", "default_state", "speed", "keep_state_on_disable", "transitions"})
    EXPECT_NE(info->field(f), nullptr) << f;
  Animator& a = make("Idle", {});
  const FieldInfo* t = info->field("transitions");
  // Writing through the reflected field has the same effect as set_transitions(): the new row
  // works on the next frame, and a malformed row throws the same type of exception.
  t->set(a, Value(ValueList{Value("Idle -> Walk when Walk")}));
  a.set_bool("Walk", true);
  app->step(kFrame60);
  EXPECT_EQ(a.current_state(), "Walk");
  EXPECT_THROW(t->set(a, Value(ValueList{Value("Idle => Walk")})), std::invalid_argument);
  ASSERT_NE(info->op("set_trigger"), nullptr);
}

}  // namespace

namespace {

// An animator that fails in the animation step is switched off with one line naming its object;
// the others and the frame go on.
TEST_F(AnimatorTest, AnAnimatorThatFailsIsSwitchedOffWhileTheOthersGoOn) {
  std::vector<std::string> lines;
  // Replaces the sink after the App is built, so lines logged during start-up are not counted.
  app->log().set_sink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
  Animator& good = make("Idle", {"Idle -> Run when run"});
  GameObject& broken_obj = app->create_object("broken");
  app->create_object("legs", &broken_obj);
  // The component sits on the child, so the log line has to give the path "broken/legs" and not
  // just the object's own name.
  Animator& bad = broken_obj.child(0)->add_component<Animator>();
  bad.default_state = "Idle";
  bad.set_transitions({"Idle -> Run when run"});
  // The not-a-number speed is what makes this controller fail in the animation step.
  bad.speed = std::numeric_limits<float>::quiet_NaN();
  for (int i = 0; i < 5; ++i) app->step(kFrame60);
  EXPECT_FALSE(bad.enabled());
  // Five frames but a single line: after the first failure the controller is off and is not
  // stepped again.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("broken/legs"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("animation"), std::string::npos) << lines[0];
  // The healthy controller must still react to a flag after the other one has failed.
  good.set_bool("run", true);
  app->step(kFrame60);
  EXPECT_TRUE(good.enabled());
  EXPECT_EQ(good.current_state(), "Run");
}

}  // namespace
