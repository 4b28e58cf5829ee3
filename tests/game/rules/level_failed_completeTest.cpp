// The older result screen: the result key it consumes, the bonus it pays, the progress keys it
// raises, the attempt counter, and the frozen scene under its result canvases a second later.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/setup/level_loading.h"
#include "game/mission/shot/Hit_Head.h"
#include "game/rules/level_failed_complete.h"
#include "tests/FrameTimes.h"

using namespace eng;
using game::level_failed_complete;

namespace {

// Each test follows one path: preferences are written into a new App, open_scene builds the
// mission scene and runs one frame, signal writes the result key, and step or run advances frames
// until the screen has reacted. The checks then read the store, the App's statics and the scene
// objects. The constructor makes the first App, and tests that loop over cases call fresh_app
// again for each, so coins, counters and statics do not carry over from one case to the next.
class level_failed_completeTest : public ::testing::Test {
 protected:
  level_failed_completeTest() { fresh_app(); }

  // A new run of the game: empty store, fresh statics.
  void fresh_app() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<game::Gun>("Gun");
    reg->add<Canvas>("Canvas");
    reg->add<Text>("Text");
    reg->add<Slider>("Slider");
    AppOptions o;
    o.classes = reg;
    // No scene list is loaded, so the App holds just what open_scene creates by hand.
    o.load_build_list = false;
    // The new App is built before the assignment destroys the old one. From here until the next
    // open_scene the raw pointers of the fixture still hold addresses from the old App and must
    // not be used.
    app_ = std::make_unique<App>(o);
  }

  // The scene as the mission has it, one frame in.
  void open_scene() {
    App& app = *app_;
    GameObject& rifle = app.create_object("Rifle");
    // No field of the screen is pointed at the rifle or at GunView. The tag and the Gun component
    // of the one and the name of the other are all the scene offers for finding them.
    rifle.set_tag(std::string(tags::gun_used));
    gun_ = &rifle.add_component<game::Gun>();
    gun_view_ = &app.create_object("GunView");
    GameObject& controls = app.create_object("Touch Canvas");
    touch_ = &controls.add_component<Canvas>();
    screen_ = &app.create_object("Result Screen").add_component<level_failed_complete>();
    screen_->failed_canvas = &app.create_object("Failed");
    screen_->complete_canvas = &app.create_object("Complete");
    screen_->top_bar = &app.create_object("TopBar");
    screen_->action_Camera = &app.create_object("ActionCamera");
    // The screen gets the object here, not its Canvas; the start test checks that it has looked up
    // the component itself.
    screen_->touch_canvas = &controls;
    screen_->bar_text = text("Coins");
    screen_->headshot = text("Headshot");
    screen_->bodyshot = text("Bodyshot");
    screen_->total = text("Total");
    screen_->failed_text = text("FailedText");
    // A recognisable text is needed so the failure test can tell a message that was kept from one
    // that was overwritten.
    screen_->failed_text->text = "the scene's own reason";
    Slider& slide = app.create_object("Slide").add_component<Slider>();
    // The maximum is raised first so that 6 lies inside the range when it is set. The value is not
    // 0, which makes the later reset to 0 visible.
    slide.set_max_value(10);
    slide.set_value(6);
    screen_->slide = &slide;
    // All references must be filled before this frame, because it is where the screen starts,
    // hides its canvases and clears the result key.
    app.step(kFrame64);
  }
  Text* text(const char* name) { return &app_->create_object(name).add_component<Text>(); }

  // Writing changes the store alone. The screen notices the value when a frame runs, so a step has
  // to follow before anything is checked.
  void signal(std::string_view value) { app_->prefs().set_string(keys::level_failed_complete, value); }
  std::string signal() { return app_->prefs().get_string(keys::level_failed_complete); }
  void step() { app_->step(kFrame64); }
  // Frames of kFrame64: game seconds while the clock runs at full speed.
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a quotient slightly under a whole number
    // loses no frame: run(2 * kFrame64) gives 2.5, cut to 2 frames. Frames are counted in advance,
    // so the loop also ends when the clock has been slowed.
    for (int i = static_cast<int>(seconds / kFrame64 + 0.5); i > 0; --i) app_->step(kFrame64);
  }
  // Several tests expect 0 from a key they never set, and so rely on the store's default for
  // integers.
  int pref(std::string_view key) { return app_->prefs().get_int(key); }
  void set(std::string_view key, int v) { app_->prefs().set_int(key, v); }

  std::unique_ptr<App> app_;
  game::Gun* gun_ = nullptr;
  GameObject* gun_view_ = nullptr;
  Canvas* touch_ = nullptr;
  level_failed_complete* screen_ = nullptr;
};

// A failure left in the store before the scene exists must not be counted again: starting the
// screen overwrites it, and the failure counter keeps its 2.
TEST_F(level_failed_completeTest, TheSceneStartsWithNoResultPendingAndItsCanvasesHidden) {
  signal(keys::level_failed_complete_failed);
  set(keys::failed_counter, 2);
  open_scene();
  EXPECT_EQ(signal(), keys::level_failed_complete_null);
  EXPECT_FALSE(screen_->failed_canvas->active_self());
  EXPECT_FALSE(screen_->complete_canvas->active_self());
  EXPECT_FALSE(screen_->top_bar->active_self());
  EXPECT_EQ(screen_->touch.get(), touch_);
  // Two seconds is longer than the one-second delay before a result canvas, so a late reaction to
  // the old value would show up too.
  run(2);
  EXPECT_EQ(pref(keys::failed_counter), 2);
  EXPECT_TRUE(level_failed_complete::statics(*app_).gun_scope);
}

// The body shot pays 500 in both cases and a head shot adds 1000. Starting from 40 coins, that
// leaves 40 + 1500 = 1540 with a head shot and 40 + 500 = 540 without.
TEST_F(level_failed_completeTest, ACompletionPaysTheHeadShotBonusOnlyAfterAHeadShot) {
  struct Case {
    bool head_shot;
    int headshot, total;
  };
  for (const Case& c : {Case{true, 1000, 1500}, Case{false, 0, 500}}) {
    SCOPED_TRACE(c.head_shot ? "head shot" : "no head shot");
    fresh_app();
    set(keys::coins, 40);
    open_scene();
    app_->statics<game::Hit_HeadStatics>().head_shot = c.head_shot;
    signal(keys::level_failed_complete_complete);
    step();
    EXPECT_EQ(pref(keys::headshot), c.headshot);
    EXPECT_EQ(pref(keys::bodyshot), 500);
    EXPECT_EQ(pref(keys::Total), c.total);
    EXPECT_EQ(pref(keys::coins), 40 + c.total);
    EXPECT_EQ(screen_->headshot->text, std::to_string(c.headshot));
    EXPECT_EQ(screen_->bodyshot->text, "500");
    EXPECT_EQ(screen_->total->text, std::to_string(c.total));
    // Paying out also clears the flag, so one head shot cannot earn the bonus again on a later
    // completion.
    EXPECT_FALSE(app_->statics<game::Hit_HeadStatics>().head_shot);
    EXPECT_EQ(signal(), keys::level_failed_complete_null);
    EXPECT_TRUE(screen_->level_comp);
    EXPECT_FALSE(level_failed_complete::statics(*app_).gun_scope);
    EXPECT_EQ(screen_->slide->value(), 0);
    // The coin bar is checked one frame after the payment, so the test does not require both in
    // the same frame.
    step();
    EXPECT_EQ(screen_->bar_text->text, std::to_string(40 + c.total));
  }
}

// The two keys rise independently, and to level_num + 1 rather than by one: mission 3 lifts a
// workshop count of 2 straight to 4. A key moves when level_num is at or beyond it; level_complete
// also stops following after mission 21, so its highest value from here is 22.
TEST_F(level_failed_completeTest, ACompletionRaisesTheOlderProgressKeys) {
  struct Case {
    int level_num, level_complete, level_complete1;
    int want_complete, want_complete1;
  };
  const std::vector<Case> cases = {
      {5, 5, 5, 6, 6},       // the frontier mission
      {21, 21, 0, 22, 22},   // the last mission the older progress follows
      {25, 25, 25, 25, 26},  // past it, only the workshop count moves
      {22, 22, 30, 22, 30},  // nothing below what is already counted
      {3, 5, 2, 5, 4},       // a replay still counts for the workshop when it is at or beyond its count
      {2, 5, 9, 5, 9},       // a replay behind both counts changes neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.level_num) + ", level_complete " +
                 std::to_string(c.level_complete) + ", level_complete1 " + std::to_string(c.level_complete1));
    fresh_app();
    set(keys::level_num, c.level_num);
    set(keys::level_complete, c.level_complete);
    set(keys::level_complete1, c.level_complete1);
    open_scene();
    signal(keys::level_failed_complete_complete);
    step();
    EXPECT_EQ(pref(keys::level_complete), c.want_complete);
    EXPECT_EQ(pref(keys::level_complete1), c.want_complete1);
  }
}

// The value stored before the completion decides. A stored 4 becomes 5 and the controls stay on; a
// stored 5 goes back to 0 and they go off in the same frame. The 9 shows that the test is "at
// least 5", not "equal to 5".
TEST_F(level_failed_completeTest,
       EveryFifthCompletionOrMoreSwitchesTheControlsOffAtOnceAndStartsTheCountAgain) {
  struct Case {
    int try_counter, want_after;
    bool controls_off_at_once;
  };
  for (const Case& c : {Case{0, 1, false}, Case{4, 5, false}, Case{5, 0, true}, Case{9, 0, true}}) {
    SCOPED_TRACE("try_counter " + std::to_string(c.try_counter));
    fresh_app();
    set(keys::try_counter, c.try_counter);
    open_scene();
    signal(keys::level_failed_complete_complete);
    step();
    EXPECT_EQ(pref(keys::try_counter), c.want_after);
    EXPECT_EQ(touch_->enabled(), !c.controls_off_at_once);
  }
}

// GunView disappears with the completion itself, while the canvas, the disabled gun and the slowed
// clock wait for the delay. User 0 is the one case that gets no top bar.
TEST_F(level_failed_completeTest, OneSecondAfterACompletionTheSceneFreezesUnderTheCompleteCanvas) {
  struct Case {
    int user;
    bool top_bar;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    SCOPED_TRACE("user " + std::to_string(c.user));
    fresh_app();
    set(keys::user, c.user);
    open_scene();
    signal(keys::level_failed_complete_complete);
    step();
    EXPECT_FALSE(gun_view_->active_self());
    // With the step above, this ends one frame short of a second after the result was taken, so
    // nothing may be frozen yet. The next run goes two frames further, to one frame past the
    // second, which pins the delay from both sides.
    run(1 - 2 * kFrame64);
    EXPECT_FALSE(screen_->complete_canvas->active_self());
    EXPECT_TRUE(gun_->enabled());
    EXPECT_EQ(app_->clock().time_scale, 1);
    run(2 * kFrame64);
    EXPECT_TRUE(screen_->complete_canvas->active_self());
    EXPECT_FALSE(screen_->failed_canvas->active_self());
    EXPECT_FALSE(gun_->enabled());
    // Time is slowed almost to a stop but never to 0. The scale is a tenth of the one used after a
    // failure, and EXPECT_FLOAT_EQ is tight enough to tell them apart.
    EXPECT_FLOAT_EQ(app_->clock().time_scale, 0.000001f);
    EXPECT_FALSE(touch_->enabled());
    EXPECT_EQ(screen_->top_bar->active_self(), c.top_bar);
    EXPECT_TRUE(screen_->action_Camera->active_self());
  }
}

// A failure raises the counter from 4 to 5, sets mission 7's own key from 3 to 0 and leaves the 90
// coins alone. The message about harming innocent people is the default; it is written unless
// level_loading's failed flag says the scene has already supplied a reason.
TEST_F(level_failed_completeTest, AFailureCountsZeroesTheMissionsKeyAndFreezesUnderTheFailedCanvas) {
  struct Case {
    bool scene_set_up_failed;
    const char* want_text;
  };
  for (const Case& c : {Case{false, "伤害了无辜群众"}, Case{true, "the scene's own reason"}}) {
    SCOPED_TRACE(c.want_text);
    fresh_app();
    set(keys::level_num, 7);
    set(keys::mission_index(7), 3);
    set(keys::failed_counter, 4);
    set(keys::coins, 90);
    set(keys::user, 1);
    open_scene();
    game::level_loading::statics(*app_).failed = c.scene_set_up_failed;
    signal(keys::level_failed_complete_failed);
    step();
    EXPECT_EQ(screen_->failed_text->text, c.want_text);
    EXPECT_EQ(pref(keys::failed_counter), 5);
    EXPECT_EQ(pref("7"), 0);
    EXPECT_EQ(pref(keys::coins), 90);
    EXPECT_EQ(signal(), keys::level_failed_complete_null);
    EXPECT_FALSE(screen_->level_comp);
    EXPECT_FALSE(level_failed_complete::statics(*app_).gun_scope);
    EXPECT_EQ(screen_->slide->value(), 0);
    run(1 - 2 * kFrame64);
    EXPECT_FALSE(screen_->failed_canvas->active_self());
    EXPECT_TRUE(screen_->action_Camera->active_self());
    run(2 * kFrame64);
    EXPECT_TRUE(screen_->failed_canvas->active_self());
    EXPECT_FALSE(screen_->complete_canvas->active_self());
    // Here the action camera goes off together with the freeze, whereas a completion leaves it on.
    // GunView is the reverse: it stays visible after a failure.
    EXPECT_FALSE(screen_->action_Camera->active_self());
    EXPECT_FALSE(gun_->enabled());
    EXPECT_FLOAT_EQ(app_->clock().time_scale, 0.00001f);
    EXPECT_FALSE(touch_->enabled());
    EXPECT_TRUE(screen_->top_bar->active_self());
    EXPECT_TRUE(gun_view_->active_self());
  }
}

// The first completion closes the screen to further results. The later failure adds nothing to the
// counter and the second completion pays nothing.
TEST_F(level_failed_completeTest, OnlyTheFirstResultOfTheSceneCounts) {
  set(keys::coins, 0);
  open_scene();
  signal(keys::level_failed_complete_complete);
  step();
  int coins = pref(keys::coins);
  signal(keys::level_failed_complete_failed);
  run(2 * kFrame64);
  signal(keys::level_failed_complete_complete);
  run(2 * kFrame64);
  EXPECT_EQ(pref(keys::failed_counter), 0);
  EXPECT_EQ(pref(keys::coins), coins);
  // An ignored result is not consumed either: the key keeps the last value written instead of
  // going back to the null value.
  EXPECT_EQ(signal(), keys::level_failed_complete_complete);
  run(1.5);
  EXPECT_FALSE(screen_->failed_canvas->active_self());
}

// The comparison is exact, including case, so "Complete" is not a completion. An unknown value
// also stays in the key as it was, unlike a real result, which is replaced.
TEST_F(level_failed_completeTest, AnyOtherValueOfTheResultKeyDoesNothing) {
  for (const char* value : {"null", "", "Complete", "FAILED", "done"}) {
    SCOPED_TRACE(value);
    fresh_app();
    open_scene();
    signal(value);
    // Long enough for a canvas and freeze scheduled one second ahead to have appeared.
    run(1.5);
    EXPECT_FALSE(screen_->temp);
    EXPECT_EQ(signal(), value);
    EXPECT_EQ(pref(keys::coins), 0);
    EXPECT_EQ(pref(keys::failed_counter), 0);
    EXPECT_FALSE(screen_->complete_canvas->active_self());
    EXPECT_FALSE(screen_->failed_canvas->active_self());
    EXPECT_EQ(app_->clock().time_scale, 1);
  }
}

}  // namespace
