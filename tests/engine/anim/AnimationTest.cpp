// Clip animation: normalised time at different speeds, the wrap modes, play and cross-fade, and
// the clip table read from content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "tests/FrameTimes.h"

using namespace eng;

namespace {

// Checks clip playback by stepping a whole App frame by frame, then reading back normalised time,
// weights and playing flags. The fixture builds an App that has the animation classes and loads no
// build list, and sends its log to logs so a test can check what was reported. make() puts an
// Animation on a new object, play() or cross_fade() starts a clip, and run() moves time. Nothing
// removes those objects during a test, so components made earlier in a loop still step beside the
// new one. The last test builds its own App, since its clips come from a template file on disk.
class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() {
    auto reg = std::make_shared<ClassRegistry>();
    register_anim_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
    app->log().set_sink([this](LogLevel, std::string_view l) { logs.emplace_back(l); });
  }
  Animation& make(const std::vector<std::string>& clips) {
    // The object's name matters: the unknown-clip test expects "rifle" in the error text.
    Animation& a = app->create_object("rifle").add_component<Animation>();
    a.set_clips(clips);
    return a;
  }
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame. A plain cast would drop a frame whenever the
    // division lands just under a whole number, say 17.999 instead of 18 for 0.3 s.
    int frames = static_cast<int>(seconds / kFrame60 + 0.5);
    for (int i = 0; i < frames; ++i) app->step(kFrame60);
  }
  std::unique_ptr<App> app;
  std::vector<std::string> logs;
};

TEST_F(AnimationTest, NormalisedTimeGrowsWithClipSpeed) {
  struct Case {
    float speed;
    float time_scale;
    float expected;
  };
  for (const Case& c :
       {Case{1.0f, 1, 0.5f}, Case{1.1f, 1, 0.55f}, Case{2.0f, 1, 1.0f}, Case{1.0f, 0.5f, 0.25f}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " time scale " << c.time_scale);
    // The clock belongs to the App shared by all the cases, so each case sets its own scale before
    // it plays.
    app->clock().time_scale = c.time_scale;
    Animation& a = make({"Reload, 1.0, clamp"});
    ASSERT_TRUE(a.play("Reload", c.speed));
    // Half a second on a 1 s clip gives 0.5 × speed × time scale: 0.55 at speed 1.1, and 0.25 at
    // half time scale.
    run(0.5);
    EXPECT_NEAR(a.normalized_time("Reload"), c.expected, 1e-4);
    EXPECT_NEAR(a.speed("Reload"), c.speed, 1e-6);
  }
}

TEST_F(AnimationTest, WrapModesAtAndPastTheEnd) {
  struct Case {
    const char* wrap;
    double seconds;
    float normalized;
    bool playing;
  };
  // Past the end, "once" stops but still reads 1.0, while "clamp" reads 1.0 and counts as playing.
  // "ping_pong" turns round at each end, so 1.25 s reads 0.75 on the way back and 2.25 s reads
  // 0.25 going forward again.
  const Case cases[] = {
      {"once", 0.75, 0.75f, true},      {"once", 1.25, 1.0f, false}, {"loop", 1.25, 0.25f, true},
      {"loop", 2.5, 0.5f, true},        {"clamp", 1.25, 1.0f, true}, {"ping_pong", 1.25, 0.75f, true},
      {"ping_pong", 2.25, 0.25f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wrap << " after " << c.seconds << " s");
    Animation& a = make({std::string("Clip, 1, ") + c.wrap});
    a.play("Clip");
    run(c.seconds);
    EXPECT_NEAR(a.normalized_time("Clip"), c.normalized, 1e-3);
    EXPECT_EQ(a.is_playing("Clip"), c.playing);
    EXPECT_EQ(a.is_playing(), c.playing);
  }
}

TEST_F(AnimationTest, DefaultWrapAppliesToClipsThatNameNone) {
  Animation& a = make({"Idle, 1", "Bolt, 1, once"});
  // The default is set after the clips were read and still reaches "Idle", which names no wrap;
  // "Bolt" keeps the one it names.
  a.set_default_wrap("loop");
  EXPECT_EQ(a.wrap_mode("Idle"), WrapMode::Loop);
  EXPECT_EQ(a.wrap_mode("Bolt"), WrapMode::Once);
  EXPECT_THROW(a.set_default_wrap("bounce"), std::invalid_argument);
}

TEST_F(AnimationTest, PlayingAPlayingClipGoesOnAndAnEndedOneStartsAgain) {
  Animation& a = make({"Bolt, 1, once", "Idle, 1, loop"});
  a.play("Bolt");
  run(0.5);
  a.play("Bolt");  // the rifle asks for its bolt clip every frame of the cycle
  run(0.25);
  // A restart at the second play() would read 0.25 here.
  EXPECT_NEAR(a.normalized_time("Bolt"), 0.75f, 1e-3);
  run(0.5);
  EXPECT_FALSE(a.is_playing("Bolt"));
  EXPECT_FLOAT_EQ(a.normalized_time("Bolt"), 1.0f);
  a.play("Bolt");
  EXPECT_FLOAT_EQ(a.normalized_time("Bolt"), 0.0f);
  EXPECT_TRUE(a.is_playing("Bolt"));

  a.play("Idle");
  // play() drops the other clip at once, unlike cross_fade(), which keeps it playing until the
  // fade is over.
  EXPECT_FALSE(a.is_playing("Bolt"));
  a.stop();
  EXPECT_FALSE(a.is_playing());
  // stop() also rewinds: the clip reads 0, not the place it had reached.
  EXPECT_FLOAT_EQ(a.normalized_time("Idle"), 0.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsWeightsAndStopsTheClipFadedOut) {
  Animation& a = make({"Idle, 2, loop", "Bolt, 2, once"});
  a.play("Idle");
  run(0.25);
  ASSERT_TRUE(a.cross_fade("Bolt", 0.5f));
  EXPECT_FLOAT_EQ(a.normalized_time("Bolt"), 0.0f);
  run(0.25);
  // The fade is halfway after 0.25 of its 0.5 s, so the two weights are equal.
  EXPECT_NEAR(a.weight("Bolt"), 0.5f, 1e-3);
  EXPECT_NEAR(a.weight("Idle"), 0.5f, 1e-3);
  EXPECT_TRUE(a.is_playing("Idle"));  // still showing while it fades
  run(0.3);
  EXPECT_FALSE(a.is_playing("Idle"));
  EXPECT_NEAR(a.weight("Bolt"), 1.0f, 1e-6);
  // The new clip's time counts from the start of the fade: 0.25 + 0.3 = 0.55 s of a 2 s clip.
  EXPECT_NEAR(a.normalized_time("Bolt"), 0.55f / 2, 1e-3);
}

TEST_F(AnimationTest, UnknownClipsAreReported) {
  Animation& a = make({"Idle, 1"});
  EXPECT_FALSE(a.play("Reload"));
  EXPECT_FALSE(a.cross_fade("Reload", 0.5f));
  EXPECT_FALSE(a.is_playing("Reload"));
  EXPECT_FALSE(a.has_clip("Reload"));
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs.back().find("no clip \"Reload\""), std::string::npos) << logs.back();
  // Starting an unknown clip returns false and logs a line, but asking for its time throws. The
  // try block is there to compare the whole message.
  try {
    (void)a.normalized_time("Reload");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Animation on \"rifle\" has no clip \"Reload\"");
  }
}

TEST_F(AnimationTest, BadClipLinesAreRefusedAndTheClipsKept) {
  Animation& a = make({"Idle, 1"});
  for (const std::string line : {"Idle", "Idle, ", "Idle, fast", "Idle, 0", "Idle, -1", "Idle, 1, bounce",
                                 ", 1", "Idle, 1, loop, extra"}) {
    SCOPED_TRACE(line);
    // A good line comes first, so a table applied line by line would leave "Bolt" behind when the
    // second line throws.
    EXPECT_THROW(a.set_clips({"Bolt, 1", line}), std::invalid_argument);
    EXPECT_EQ(a.clip_names(), std::vector<std::string>{"Idle"});
  }
  // Two clips may not share a name, even with different lengths.
  EXPECT_THROW(a.set_clips({"Idle, 1", "Idle, 2"}), std::invalid_argument);
  EXPECT_THROW(a.add_clip("Zero", 0), std::invalid_argument);
}

TEST_F(AnimationTest, SwitchedOffAnimationHoldsItsClips) {
  Animation& a = make({"Reload, 1"});
  a.play("Reload");
  run(0.25);
  a.set_enabled(false);
  run(0.5);
  // The 0.5 s spent switched off must not count; playback later resumes from 0.25 and reaches 0.5.
  EXPECT_NEAR(a.normalized_time("Reload"), 0.25f, 1e-3);
  a.set_enabled(true);
  run(0.25);
  EXPECT_NEAR(a.normalized_time("Reload"), 0.5f, 1e-3);
}

TEST_F(AnimationTest, BackwardsClipRunsFromItsEndToItsStart) {
  Animation& a = make({"Open, 1, once"});
  // The negative speed is set before play(), which then starts the clip at its end: 1 - 0.25 =
  // 0.75 after the first run.
  a.set_speed("Open", -1);
  a.play("Open");
  run(0.25);
  EXPECT_NEAR(a.normalized_time("Open"), 0.75f, 1e-3);
  run(1.0);
  EXPECT_FALSE(a.is_playing("Open"));
  EXPECT_FLOAT_EQ(a.normalized_time("Open"), 0.0f);
}

// The usage example: a rifle template with its clips and a person with a state table, from content.
TEST_F(AnimationTest, ClipsAndStateTablesComeFromContent) {
  // The process id keeps test processes running at the same time out of each other's folder.
  auto dir = std::filesystem::path(::testing::TempDir()) / ("anim-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "templates");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the App reads it.
  std::ofstream(dir / "templates" / "rifle.json") << R"({"root": {"name": "Rifle", "components": [
      {"type": "Animation", "clip": "Idle", "animate_off_screen": true,
       "clips": ["Idle, 2, loop", "Bolt, 0.8", "Reload, 2.5, once"]}],
    "children": [{"name": "Shooter", "components": [
      {"type": "Animator", "default_state": "Idle",
       "transitions": ["Idle -> Fire when Fire", "Fire -> Idle when !Fire", "Any -> Die when trigger die"]}]}]}})";
  auto reg = std::make_shared<ClassRegistry>();
  register_anim_classes(*reg);
  AppOptions o;
  o.classes = reg;
  o.assets_dir = dir;
  o.load_build_list = false;
  App content_app(o);
  GameObject* rifle = content_app.spawn("templates/rifle", {}, {});
  ASSERT_NE(rifle, nullptr);
  auto* clips = rifle->get_component<Animation>();
  ASSERT_NE(clips, nullptr);
  EXPECT_TRUE(clips->animate_off_screen);
  EXPECT_TRUE(clips->is_playing("Idle"));  // played automatically when switched on
  EXPECT_FLOAT_EQ(clips->length("Reload"), 2.5f);
  // "Bolt, 0.8" names no wrap and the template sets no default, so this is the built-in one.
  EXPECT_EQ(clips->wrap_mode("Bolt"), WrapMode::Once);

  auto* shooter = rifle->find("Shooter")->get_component<Animator>();
  shooter->set_bool("Fire", true);
  content_app.step(kFrame60);
  EXPECT_TRUE(shooter->is_name("Fire"));
  // "Fire" is still true, so the row back to "Idle" cannot match and the "Any" row alone moves the
  // state.
  shooter->set_trigger("die");
  content_app.step(kFrame60);
  EXPECT_TRUE(shooter->is_name("Die"));
  std::filesystem::remove_all(dir);
}

}  // namespace
