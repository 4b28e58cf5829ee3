// The engine rules that the game's components lean on: frame order, start on first enabling, the
// clocks, scheduled operations and sequences, handles and failures inside hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace eng;

namespace {

// Steps a small App by hand and compares what its components noted, which pins down hook order,
// clocks, scheduling, handles, look-ups and scene switches. Recorder writes a "tag:event" line for
// each hook through this pointer, and the AppTest fixture aims it at its own trace before any test
// body runs. Log lines go to a second list, so failures inside hooks can be read too. The input
// tests feed an Input directly and need no App, and the last test covers systems that are made
// while a phase is running.
std::vector<std::string>* g_trace = nullptr;  // set per test; the components write into it

struct Recorder : Component {
  std::string tag = "r";
  int hits = 0;
  void note(const std::string& what) {
    // The pointer is null once the fixture's destructor body has run, and the App is destroyed
    // after that, so a hook called during teardown must find nothing to write to.
    if (g_trace) g_trace->push_back(tag + ":" + what);
  }
  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixed_update() override { note("fixed"); }
  void late_update() override { note("late"); }
  void on_overlay() override { note("overlay"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void Hit() {
    ++hits;
    note("Hit");
  }
  void HitBy(int n) { hits += n; }
  // Notes first and waits after, so the first tick comes as soon as the sequence is started and
  // the next ones a second of game time apart.
  Sequence Ticker() {
    for (;;) {
      note("tick");
      co_await wait(1.0);
    }
  }
  // The same loop on the real clock, which keeps running at time scale 0.
  Sequence RealTicker() {
    for (;;) {
      note("rtick");
      co_await wait_real(1.0);
    }
  }
  // Only names given here can be used by name. Ticker is listed, so start_sequence("Ticker") can
  // find it; RealTicker is not and has to be handed over as a Sequence.
  static void describe(ClassBuilder<Recorder>& c) {
    c.field("tag", &Recorder::tag).field("hits", &Recorder::hits);
    c.op("Hit", &Recorder::Hit).op("HitBy", &Recorder::HitBy).op("Ticker", &Recorder::Ticker);
  }
};

// Notes every focus change it hears.
struct FocusListener : Component {
  std::vector<bool> heard;
  void on_focus(bool focused) override { heard.push_back(focused); }
};

struct Thrower : Component {
  int updates = 0;
  void update() override {
    // Counted before the throw, so a failing call counts as well.
    ++updates;
    throw std::runtime_error("boom");
  }
};

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    auto reg = std::make_shared<ClassRegistry>();
    // Only Recorder is looked up by name. The other components are added by type, which works
    // without registration.
    reg->add<Recorder>("Recorder");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
    // The sink writes into logs, so logs has to outlive the App. Members are destroyed in reverse
    // order, and app is declared last for that reason.
    app->log().set_sink([this](LogLevel, std::string_view line) { logs.emplace_back(line); });
    g_trace = &trace;
  }
  ~AppTest() override { g_trace = nullptr; }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) app->step(dt);
  }
  std::vector<std::string> trace;
  std::vector<std::string> logs;
  std::unique_ptr<App> app;
};

TEST_F(AppTest, FrameRunsHooksInDocumentedOrder) {
  GameObject& g = app->create_object("g");
  g.add_component<Recorder>();
  app->step(0.02);  // exactly one fixed step
  app->step(0.02);
  // start comes once, after enable and ahead of the first fixed step. The second frame repeats
  // only the four per-frame hooks.
  std::vector<std::string> want = {"r:create",  "r:enable", "r:start",  "r:fixed", "r:update", "r:late",
                                   "r:overlay", "r:fixed",  "r:update", "r:late",  "r:overlay"};
  EXPECT_EQ(trace, want);
}

TEST_F(AppTest, FocusChangesReachActiveEnabledComponentsAndSurvivingObjects) {
  auto& here = app->create_object("here").add_component<FocusListener>();
  auto& off = app->create_object("off").add_component<FocusListener>();
  off.game_object().set_active(false);
  auto& disabled = app->create_object("disabled").add_component<FocusListener>();
  disabled.set_enabled(false);
  GameObject& kept = app->create_object("kept");
  auto& carried = kept.add_component<FocusListener>();
  app->dont_destroy_on_load(kept);
  app->step(1.0 / 60);
  // Focus changes are delivered inside set_focus() itself, so the results can be checked without
  // another frame.
  app->set_focus(false);
  EXPECT_FALSE(app->focused());
  app->set_focus(true);
  EXPECT_EQ(here.heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(carried.heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(off.heard.empty());
  EXPECT_TRUE(disabled.heard.empty());
  // A component added later hears the next change; one whose object is gone hears nothing.
  app->destroy(here.game_object());
  // destroy() takes effect at the end of a frame, so one has to pass before the next focus change.
  // The reference here must not be used after it.
  app->step(1.0 / 60);
  auto& late = app->create_object("late").add_component<FocusListener>();
  app->set_focus(false);
  EXPECT_EQ(late.heard, std::vector<bool>{false});
  EXPECT_EQ(carried.heard, (std::vector<bool>{false, true, false}));
}

TEST_F(AppTest, StartRunsOnFirstEnablingOnly) {
  GameObject& g = app->create_object("g");
  g.set_active(false);
  auto& r = g.add_component<Recorder>();
  frames(2);
  EXPECT_TRUE(trace.empty()) << "an inactive object's component is not even created";
  g.set_active(true);
  // Activating the object created and enabled the component at once, but start waits for a frame.
  // Disabled before that frame, the component has not started yet, so the trace holds no
  // "r:start".
  r.set_enabled(false);
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"r:create", "r:enable", "r:disable"}));
  trace.clear();
  r.set_enabled(true);
  frames(1);
  // A second round of disabling and enabling must not bring start back.
  r.set_enabled(false);
  r.set_enabled(true);
  frames(1);
  int starts = 0;
  // The comparison binds tighter than +=, so each matching line adds 1 and the others add 0.
  for (auto& t : trace) starts += t == "r:start";
  EXPECT_EQ(starts, 1);
}

TEST_F(AppTest, TimeScaleZeroHoldsGameClockButNotRealClock) {
  GameObject& g = app->create_object("g");
  auto& r = g.add_component<Recorder>();
  r.start_sequence("game", r.Ticker());
  r.start_sequence("real", r.RealTicker());
  r.invoke("Hit", 0.5f);
  app->clock().time_scale = 0;
  // Both tickers noted their first tick when they were started, so the trace is emptied to count
  // only what the frames bring.
  trace.clear();
  frames(180);  // three real seconds
  int ticks = 0, rticks = 0;
  for (auto& t : trace) {
    ticks += t == "r:tick";
    rticks += t == "r:rtick";
  }
  EXPECT_EQ(ticks, 0);
  // 180 frames of 1/60 s make 3 s, and the real-time ticker wakes after 1, 2 and 3 s.
  EXPECT_EQ(rticks, 3);
  EXPECT_EQ(r.hits, 0);
  EXPECT_EQ(app->clock().time, 0.0);
  app->clock().time_scale = 1;
  // 31 frames are about 0.517 s, one frame beyond the 0.5 s delay, so rounding in the summed frame
  // times cannot decide the result.
  frames(31);
  EXPECT_EQ(r.hits, 1);
}

TEST_F(AppTest, LongFramesCountAtMostOneThirdOfASecond) {
  app->step(2.0);
  // The game clock takes 1/3 s of the 2 s frame, while the real clock takes all of it.
  EXPECT_NEAR(app->clock().time, 1.0 / 3.0, 1e-9);
  EXPECT_NEAR(app->clock().real_time, 2.0, 1e-9);
}

TEST_F(AppTest, ScheduledOperationsRunWhileInactiveAndDieWithTheirObject) {
  GameObject& g = app->create_object("g");
  auto& r = g.add_component<Recorder>();
  r.invoke("Hit", 0.1f);
  r.invoke_repeating("Hit", 0.2f, 0.2f);
  r.invoke("NoSuchOperation", 0.1f);
  EXPECT_TRUE(r.is_invoking("Hit"));
  // A name the class does not describe is not kept as a pending call.
  EXPECT_FALSE(r.is_invoking("NoSuchOperation"));
  g.set_active(false);
  frames(25);  // ~0.42 s: once + repeats at 0.2 and 0.4
  EXPECT_EQ(r.hits, 3);
  r.cancel_invoke("Hit");
  EXPECT_FALSE(r.is_invoking("Hit"));
  // Another 0.5 s would have covered the repeats due at 0.6 and 0.8 s, so an unchanged count shows
  // that the repeating call is gone.
  frames(30);
  EXPECT_EQ(r.hits, 3);

  GameObject& h = app->create_object("h");
  auto& r2 = h.add_component<Recorder>();
  r2.invoke("Hit", 0.1f);
  app->destroy(h);
  frames(30);
  EXPECT_EQ(app->scheduler().is_invoking(r2, "Hit"), false);
}

TEST_F(AppTest, SequencesStopWhenTheirObjectIsDeactivated) {
  GameObject& g = app->create_object("g");
  auto& r = g.add_component<Recorder>();
  frames(1);
  EXPECT_TRUE(r.start_sequence("Ticker"));
  EXPECT_TRUE(app->scheduler().is_running(r, "Ticker"));
  g.set_active(false);
  EXPECT_FALSE(app->scheduler().is_running(r, "Ticker"));
  g.set_active(true);
  trace.clear();
  // Two seconds would be enough for ticks if activating the object had brought the sequence back.
  frames(120);
  EXPECT_TRUE(std::find(trace.begin(), trace.end(), "r:tick") == trace.end());
  // Disabling only the component does not stop them.
  r.start_sequence("Ticker");
  r.set_enabled(false);
  EXPECT_TRUE(app->scheduler().is_running(r, "Ticker"));
  r.stop_sequence("Ticker");
  EXPECT_FALSE(app->scheduler().is_running(r, "Ticker"));
}

TEST_F(AppTest, SequenceAwaitsAnotherToItsEnd) {
  struct Nested : Component {
    std::vector<std::string> steps;
    Sequence Inner() {
      steps.push_back("inner-1");
      co_await wait(0.5);
      steps.push_back("inner-2");
    }
    Sequence Outer() {
      steps.push_back("outer-1");
      co_await Inner();
      steps.push_back("outer-2");
      co_await next_frame();
      steps.push_back("outer-3");
    }
  };
  GameObject& g = app->create_object("g");
  auto& n = g.add_component<Nested>();
  n.start_sequence("Outer", n.Outer());
  // Starting a sequence runs it at once up to its first wait, here through Outer into Inner.
  EXPECT_EQ(n.steps, (std::vector<std::string>{"outer-1", "inner-1"}));
  // 29 frames are about 0.483 s, just short of the 0.5 s wait.
  frames(29);
  EXPECT_EQ(n.steps.size(), 2u);
  frames(1);  // 0.5 s of game time has passed
  // Outer goes on in the same frame in which Inner ends, with no frame lost between them.
  EXPECT_EQ(n.steps, (std::vector<std::string>{"outer-1", "inner-1", "inner-2", "outer-2"}));
  frames(1);
  EXPECT_EQ(n.steps.back(), "outer-3");
  // A finished sequence leaves the scheduler.
  EXPECT_EQ(app->scheduler().sequence_count(), 0u);
}

TEST_F(AppTest, HandlesReadEmptyOnceTheObjectIsRemovedAtEndOfFrame) {
  GameObject& g = app->create_object("g");
  GameObject& child = app->create_object("c", &g);
  auto& r = child.add_component<Recorder>();
  Ref<GameObject> hg(&g), hc(&child);
  Ref<Recorder> hr(&r);
  // Removing the parent takes the child and its component along, so all three handles must read
  // empty afterwards.
  app->destroy(g);
  EXPECT_TRUE(hg) << "still there until the end of the frame";
  EXPECT_EQ(app->find("g"), nullptr) << "but invisible to look-ups at once";
  frames(1);
  EXPECT_FALSE(hg);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  // A new object in the same slot is not the old one.
  GameObject& n = app->create_object("n");
  EXPECT_FALSE(hg);
  EXPECT_TRUE(Ref<GameObject>(&n));
}

TEST_F(AppTest, DelayedRemovalWaitsOnTheGameClock) {
  GameObject& g = app->create_object("g");
  Ref<GameObject> h(&g);
  app->destroy(g, 0.5f);
  frames(29);
  EXPECT_TRUE(h);
  // With a delay the object stays visible to look-ups until its time comes, whereas destroy()
  // without one hides it at once.
  EXPECT_NE(app->find("g"), nullptr);
  // 31 frames in all are about 0.517 s, past the 0.5 s delay.
  frames(2);
  EXPECT_FALSE(h);
}

TEST_F(AppTest, FailureInOneHookIsLoggedOnceAndTheFrameGoesOn) {
  GameObject& bad = app->create_object("Bad");
  app->create_object("Child", &bad).add_component<Thrower>();
  GameObject& good = app->create_object("Good");
  good.add_component<Recorder>();
  frames(3);
  int updates = 0;
  for (auto& t : trace) updates += t == "r:update";
  EXPECT_EQ(updates, 3);
  // The hook threw in all three frames, yet only one line was logged. It names the object by its
  // path from the root and carries the exception's text.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("Bad/Child"), std::string::npos);
  EXPECT_NE(logs[0].find("boom"), std::string::npos);
}

TEST_F(AppTest, LookupsByNameTagAndPath) {
  GameObject& root = app->create_object("Level_28_new(Clone)");
  GameObject& s = app->create_object("script_obj", &root);
  s.set_tag("Enemy");
  GameObject& other = app->create_object("script_obj");
  other.set_tag("Enemy");
  EXPECT_EQ(app->find("Level_28_new(Clone)/script_obj"), &s);
  // A bare name also finds objects below the root. Of two with the same name, the one made first
  // is returned here.
  EXPECT_EQ(app->find("script_obj"), &s);
  EXPECT_EQ(app->find_all_with_tag("Enemy").size(), 2u);
  s.set_active(false);
  // Look-ups from the App skip inactive objects, so the second one is found now.
  EXPECT_EQ(app->find("script_obj"), &other);
  EXPECT_EQ(root.find("script_obj"), &s) << "relative paths see inactive objects";
  other.set_name("renamed");
  // The rename takes the active object out of this name, and the one still carrying it is
  // inactive.
  EXPECT_EQ(app->find("script_obj"), nullptr);
  EXPECT_EQ(app->find("renamed"), &other);
}

TEST_F(AppTest, TransformsComposeThroughParents) {
  GameObject& p = app->create_object("p");
  GameObject& c = app->create_object("c", &p);
  p.set_position({10, 0, 0});
  p.set_rotation(Quat::euler(0, 90, 0));
  c.set_local_position({0, 0, 1});
  Vec3 w = c.position();
  // A 90 degree turn about y carries the child's local +z onto world +x, so its x is 10 + 1 = 11
  // and its z is 0.
  EXPECT_NEAR(w.x, 11, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  c.set_position({10, 5, 0});
  // The new world position is (0, 5, 0) from the parent, and a turn about y leaves the height
  // alone.
  EXPECT_NEAR(c.local_position().y, 5, 1e-5);
  Vec3 e = Quat::euler(30, 45, 10).euler_angles();
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 10, 1e-3);
}

TEST_F(AppTest, OperationsAndFieldsByName) {
  GameObject& g = app->create_object("g");
  auto& r = g.add_component<Recorder>();
  const ClassInfo* cls = r.class_info();
  ASSERT_NE(cls, nullptr);
  cls->op("HitBy")->call(r, Value(4));
  EXPECT_EQ(r.hits, 4);
  cls->field("tag")->set(r, Value(std::string("x")));
  EXPECT_EQ(to_string(cls->field("tag")->get(r)), "x");
  // "enabled" is not in Recorder::describe, so the engine supplies this field for components
  // itself.
  cls->field("enabled")->set(r, Value(false));
  EXPECT_FALSE(r.enabled());
  // Text that is not a number is refused with an exception and not turned into some number.
  EXPECT_THROW(cls->field("hits")->set(r, Value(std::string("many"))), std::invalid_argument);
}

TEST_F(AppTest, AppsSideBySideKeepTheirOwnStatics) {
  struct Block {
    int Var1 = 0;
  };
  AppOptions o;
  o.load_build_list = false;
  App other(o);
  // statics<T>() holds one object per type and per App, so writing through one App leaves the
  // other's at its initial 0.
  app->statics<Block>().Var1 = 5;
  EXPECT_EQ(other.statics<Block>().Var1, 0);
  EXPECT_EQ(app->statics<Block>().Var1, 5);
}

TEST_F(AppTest, ScenesSwitchAtEndOfFrameAndPersistentObjectsStay) {
  // A scene can be a function that fills the App. The tag is set after the component is added, and
  // its later destroy note reads "a:destroy".
  app->scenes().add("A", [](App& a) { a.create_object("in A").add_component<Recorder>().tag = "a"; });
  app->scenes().add("B", [](App& a) { a.create_object("in B"); });
  ASSERT_TRUE(app->scenes().load_now("A"));
  GameObject& keep = app->create_object("keeper");
  app->dont_destroy_on_load(keep);
  frames(1);
  // load() only asks for the switch, unlike load_now() above, which has finished when it returns.
  EXPECT_TRUE(app->scenes().load("B"));
  EXPECT_NE(app->find("in A"), nullptr) << "the switch waits for the end of the frame";
  frames(1);
  EXPECT_EQ(app->find("in A"), nullptr);
  EXPECT_NE(app->find("in B"), nullptr);
  EXPECT_NE(app->find("keeper"), nullptr);
  EXPECT_EQ(app->scenes().active_name(), "B");
  EXPECT_NE(std::find(trace.begin(), trace.end(), "a:destroy"), trace.end());
  EXPECT_FALSE(app->scenes().load("Nowhere"));

  auto op = app->scenes().load_async("A");
  op->allow_scene_activation = false;
  frames(10);
  // While activation is held back the progress stands at 0.9 however many frames pass, and scene B
  // stays active.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(app->scenes().active_name(), "B");
  op->allow_scene_activation = true;
  // Once activation is allowed, a single frame completes the switch.
  frames(1);
  EXPECT_TRUE(op->is_done);
  EXPECT_EQ(app->scenes().active_name(), "A");
}

TEST(InputTest, PressHeldReleasedPerFrame) {
  Input in;
  in.feed_button("Fire1", true);
  // Fed events become visible only at latch(), which marks one frame: button_down holds for that
  // frame alone, button for as long as it is held.
  in.latch();
  EXPECT_TRUE(in.button_down("Fire1"));
  EXPECT_TRUE(in.button("Fire1"));
  in.latch();
  EXPECT_FALSE(in.button_down("Fire1"));
  EXPECT_TRUE(in.button("Fire1"));
  in.feed_button("Fire1", false);
  in.latch();
  EXPECT_TRUE(in.button_up("Fire1"));
  EXPECT_FALSE(in.button("Fire1"));
  // A tap shorter than a frame still shows as a press, then as a release.
  in.feed_key(Key::R, true);
  in.feed_key(Key::R, false);
  in.latch();
  EXPECT_TRUE(in.key_down(Key::R));
  // The release fed in the same frame as the press is kept back until this latch, so a reader that
  // polls once per frame sees both edges.
  in.latch();
  EXPECT_TRUE(in.key_up(Key::R));
  EXPECT_FALSE(in.key(Key::R));
  in.feed_axis("Mouse X", 2);
  in.feed_axis("Mouse X", 1);
  // Axis feeds within a frame add up, 2 + 1 = 3, and the sum starts again from 0 at the next
  // latch.
  in.latch();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 3);
  in.latch();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
}

TEST(InputTest, TouchesBeginMoveAndEnd) {
  Input in;
  in.feed_touch(7, TouchPhase::Began, {10, 10});
  in.latch();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  in.feed_touch(7, TouchPhase::Moved, {15, 10});
  in.feed_touch(8, TouchPhase::Began, {100, 10});
  in.latch();
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  // The delta is the distance since the last frame: 15 - 10 = 5.
  EXPECT_FLOAT_EQ(in.touches()[0].delta.x, 5);
  in.feed_touch(7, TouchPhase::Ended, {15, 10});
  in.latch();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  // An ended touch is listed for one frame and then dropped. Touch 8 stays although nothing more
  // was fed for it.
  in.latch();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].id, 8);
}

}  // namespace

namespace {

struct LateSystem : System {
  explicit LateSystem(App&) {}
  // A lower order runs earlier, so this system is placed in front of MakingSystem.
  int order() const override { return -1000; }
  int inputs = 0;
  void on_input() override { ++inputs; }
};

// A system that makes another one the first time it runs: the new one sorts in front of it.
struct MakingSystem : System {
  explicit MakingSystem(App& app) : app_(app) {}
  App& app_;
  int inputs = 0;
  void on_input() override {
    ++inputs;
    // The first call makes the system, and later calls return the same one.
    app_.system<LateSystem>();
  }
};

TEST(AppSystems, SystemMadeDuringAPhaseJoinsSafelyAndNothingRunsTwice) {
  AppOptions o;
  o.load_build_list = false;
  App app(o);
  auto& maker = app.system<MakingSystem>();
  app.step(1.0 / 60);
  // The new system is put in front while on_input is being run. A loop that simply went on by
  // index would meet this system a second time and count 2.
  EXPECT_EQ(maker.inputs, 1);
  app.step(1.0 / 60);
  EXPECT_EQ(maker.inputs, 2);
  // Two frames have run but the count is 1: a system made during a phase joins that phase from the
  // next frame.
  EXPECT_EQ(app.system<LateSystem>().inputs, 1);
}

}  // namespace
