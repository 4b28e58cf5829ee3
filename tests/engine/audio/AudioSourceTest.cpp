// Audio state the front end plays from: sources starting on being switched on, one-shots, clip
// ends on real time, pausing everything, and the listener volume.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "tests/FrameTimes.h"

using namespace eng;

namespace {

// Checks the audio state a front end would read, by stepping an App frame by frame and asking
// AudioSource, AudioSystem and AudioListener what they report. The fixture makes a fresh App for
// each test, make() builds a source that is switched on with its fields already set, and run()
// moves time on. Play, pause and stop show at the call itself, while play position, clip ends and
// the dropping of one-shots need frames to be stepped.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    auto reg = std::make_shared<ClassRegistry>();
    register_audio_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
  }
  // A source whose fields are set before it is switched on, as content would set them.
  AudioSource& make(const std::string& clip, bool play_on_awake, bool loop = false) {
    GameObject& g = app->create_object("speaker");
    // The object is off before the component is added, so nothing starts while the fields still
    // hold their defaults. set_active(true) below is then the one switch-on, and play_on_awake is
    // read there with its final value.
    g.set_active(false);
    AudioSource& s = g.add_component<AudioSource>();
    s.clip = clip;
    s.play_on_awake = play_on_awake;
    s.loop = loop;
    g.set_active(true);
    return s;
  }
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: a quotient of 14.9999 would be cut to 14 by the cast
    // alone, and gives 15 this way.
    int frames = static_cast<int>(seconds / kFrame60 + 0.5);
    for (int i = 0; i < frames; ++i) app->step(kFrame60);
  }
  AudioSystem& audio() { return app->system<AudioSystem>(); }
  std::unique_ptr<App> app;
};

TEST_F(AudioTest, PlayOnAwakeStartsWheneverTheSourceIsSwitchedOn) {
  AudioSource& s = make("reload", true);
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(s.play_count(), 1);
  s.game_object().set_active(false);
  EXPECT_FALSE(s.is_playing());
  s.game_object().set_active(true);  // re-activating restarts the sound
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(s.play_count(), 2);
  s.set_enabled(false);
  EXPECT_FALSE(s.is_playing());
  // The system lists only sources that are switched on, and this one, the only source so far, has
  // just been disabled.
  EXPECT_TRUE(audio().sources().empty());

  AudioSource& quiet = make("bark", false);
  EXPECT_FALSE(quiet.is_playing());
  EXPECT_EQ(quiet.play_count(), 0);
}

TEST_F(AudioTest, ClipsEndOnRealTimeUnlessTheyLoop) {
  audio().set_clip_length("shot", 0.5f);
  audio().set_clip_length("engine", 0.5f);
  AudioSource& once = make("shot", true);
  AudioSource& looping = make("engine", true, true);
  // No length is set for this clip, so the system has no end to stop it at and it plays on.
  AudioSource& unknown = make("mystery", true);
  app->clock().time_scale = 0;  // sound goes on while the game is frozen
  run(0.25);
  EXPECT_TRUE(once.is_playing());
  EXPECT_NEAR(once.playback_time(), 0.25f, 1e-3);
  // 0.25 + 0.5 = 0.75 s is past the 0.5 s length: the one-time clip has ended, and the looping one
  // has wrapped to 0.75 - 0.5 = 0.25.
  run(0.5);
  EXPECT_FALSE(once.is_playing());
  EXPECT_TRUE(looping.is_playing());
  EXPECT_NEAR(looping.playback_time(), 0.25f, 1e-3);
  EXPECT_TRUE(unknown.is_playing());
  EXPECT_EQ(audio().playing_sources(), (std::vector<AudioSource*>{&looping, &unknown}));
}

TEST_F(AudioTest, PitchSpeedsUpThePlayPosition) {
  AudioSource& s = make("reload", true);
  // No frame has run yet, so the whole second counts at half speed: 1.0 * 0.5 = 0.5.
  s.pitch = 0.5f;
  run(1.0);
  EXPECT_NEAR(s.playback_time(), 0.5f, 1e-3);
}

TEST_F(AudioTest, PlayRestartsAndPauseHoldsThePosition) {
  AudioSource& s = make("siren", true);
  run(0.5);
  s.pause();
  EXPECT_FALSE(s.is_playing());
  EXPECT_TRUE(s.is_paused());
  // Time spent paused adds nothing, so the position stays at 0.5 and the 0.25 s after unpause()
  // brings it to 0.75.
  run(0.5);
  EXPECT_NEAR(s.playback_time(), 0.5f, 1e-3);
  s.unpause();
  run(0.25);
  EXPECT_NEAR(s.playback_time(), 0.75f, 1e-3);
  // play() on a source that is already playing rewinds it and counts as a new start; the unpause()
  // above did not raise the count.
  s.play();
  EXPECT_EQ(s.playback_time(), 0);
  EXPECT_EQ(s.play_count(), 2);
  s.stop();
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioTest, OneShotsAreRecordedForTheFrontEndWithoutTouchingTheClip) {
  AudioSource& s = make("music", true);
  s.volume = 0.5f;
  s.game_object().set_position({1, 2, 3});
  // The recorded volume is the source's times the call's: 0.5 * 0.5 = 0.25.
  s.play_one_shot("EnemyDie", 0.5f);
  s.play_one_shot("Shoot");
  EXPECT_EQ(s.clip, "music");
  EXPECT_EQ(s.one_shot_count(), 2);
  auto shots = audio().one_shots_since(0);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].clip, "EnemyDie");
  EXPECT_FLOAT_EQ(shots[0].volume, 0.25f);
  EXPECT_EQ(shots[0].position, (Vec3{1, 2, 3}));
  EXPECT_EQ(shots[0].source.get(), &s);
  EXPECT_EQ(shots[1].clip, "Shoot");
  EXPECT_LT(shots[0].serial, shots[1].serial);

  // The front end reads only what is new, and old sounds are dropped after the next frame.
  uint64_t seen = audio().last_one_shot_serial();
  app->step(kFrame60);
  s.play_one_shot("Shoot");
  // The serial passed in is itself excluded, so only the newest shot comes back. Asking from 0
  // still gives all three, because the first two outlive the step just made.
  EXPECT_EQ(audio().one_shots_since(seen).size(), 1u);
  EXPECT_EQ(audio().one_shots_since(0).size(), 3u);
  app->step(kFrame60);
  app->step(kFrame60);
  EXPECT_TRUE(audio().one_shots_since(0).empty());

  s.set_enabled(false);
  // A disabled source records no one-shot at all.
  s.play_one_shot("Shoot");
  EXPECT_TRUE(audio().one_shots_since(0).empty());
}

TEST_F(AudioTest, PauseAllResumesOnlyWhatItPaused) {
  AudioSource& a = make("a", true);
  AudioSource& b = make("b", true);
  AudioSource& c = make("c", false);
  // Three states meet pause_all(): a is playing, b was paused by its own call, c never started.
  // Only a may play again after unpause_all().
  b.pause();
  audio().pause_all();
  EXPECT_FALSE(a.is_playing());
  audio().unpause_all();
  EXPECT_TRUE(a.is_playing());
  EXPECT_TRUE(b.is_paused());
  EXPECT_FALSE(c.is_playing());
}

TEST_F(AudioTest, ListenerVolumeIsOnePerAppAndScalesWhatIsHeard) {
  EXPECT_FLOAT_EQ(AudioListener::volume(*app), 1);
  AudioListener::set_volume(*app, 0.5f);
  AudioSource& s = make("a", true);
  s.volume = 0.5f;
  EXPECT_FLOAT_EQ(audio().heard_volume(s), 0.25f);
  s.mute = true;
  EXPECT_FLOAT_EQ(audio().heard_volume(s), 0);

  const ClassInfo* info = app->classes().find("AudioListener");
  ASSERT_NE(info, nullptr);
  const StaticFieldInfo* vol = info->static_field("volume");
  ASSERT_NE(vol, nullptr);
  // Setting the static field by name must reach the same value that AudioListener::volume() reads.
  vol->set(*app, Value(0.0f));
  EXPECT_FLOAT_EQ(AudioListener::volume(*app), 0);

  // The second App shares the class registry, yet its volume is still 1, so the value belongs to
  // the App and not to the class description.
  App other([&] {
    AppOptions o;
    o.classes = app->options().classes;
    o.load_build_list = false;
    return o;
  }());
  EXPECT_FLOAT_EQ(AudioListener::volume(other), 1);
}

TEST_F(AudioTest, ActiveListenerIsTheFirstSwitchedOn) {
  EXPECT_EQ(AudioListener::active(*app), nullptr);
  auto& first = app->create_object("camera").add_component<AudioListener>();
  auto& second = app->create_object("other camera").add_component<AudioListener>();
  EXPECT_EQ(AudioListener::active(*app), &first);
  first.game_object().set_active(false);
  EXPECT_EQ(AudioListener::active(*app), &second);
}

TEST_F(AudioTest, EveryFieldIsReflected) {
  const ClassInfo* info = app->classes().find("AudioSource");
  ASSERT_NE(info, nullptr);
  for (const char* f :
       {"enabled", "clip", "volume", "pitch", "loop", "play_on_awake", "mute", "spatial_blend"})
    EXPECT_NE(info->field(f), nullptr) << f;
  for (const char* op : {"play", "play_one_shot", "pause", "unpause", "stop"})
    EXPECT_NE(info->op(op), nullptr) << op;
}

}  // namespace
