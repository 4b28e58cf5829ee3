// The procedural sounds and the mixer that plays the game's audio sources: clip names choose the
// sound, sources follow their volume after the listener volume, their pitch and their stop, and
// one-shots play once at the pitch of their source.
#include <gtest/gtest.h>

#include <cmath>

#include "app/window/AudioMixer.h"
#include "engine/EngineClasses.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"

namespace {

using app::Sound;

TEST(ProceduralSounds, ClipNamesChooseTheSound) {
  struct Case {
    const char* clip;
    Sound sound;
  };
  for (Case c : {Case{"RifleShot", Sound::RifleShot}, Case{"sniper_fire", Sound::RifleShot},
                 Case{"Gun Sound", Sound::RifleShot}, Case{"BoltStart", Sound::Bolt},
                 Case{"bolt_end", Sound::Bolt}, Case{"ReloadStart", Sound::Reload},
                 Case{"magazine_in", Sound::Reload}, Case{"shell_drop", Sound::Shell},
                 Case{"ButtonClick", Sound::Click}, Case{"upgrade_done", Sound::Upgrade},
                 Case{"coins", Sound::Upgrade}, Case{"street_ambience", Sound::Ambience},
                 Case{"CityTraffic", Sound::Ambience}, Case{"bullet_whoosh", Sound::Whoosh},
                 Case{"bullet_fly", Sound::Whoosh}, Case{"mission_complete", Sound::Upgrade},
                 Case{"menu_music", Sound::Music}, Case{"", Sound::None}, Case{"whistle", Sound::None}})
    EXPECT_EQ(app::sound_for_clip(c.clip), c.sound) << c.clip;
}

TEST(ProceduralSounds, EverySoundIsMadeAlikeEachTimeAndTheStreetStaysQuiet) {
  for (Sound s : {Sound::RifleShot, Sound::Bolt, Sound::Reload, Sound::Shell, Sound::Click, Sound::Upgrade,
                  Sound::Ambience, Sound::Whoosh, Sound::Music}) {
    std::vector<float> a = app::synthesize(s, 22050), b = app::synthesize(s, 22050);
    ASSERT_FALSE(a.empty()) << app::sound_name(s);
    EXPECT_EQ(a, b) << app::sound_name(s);
    float peak = 0;
    for (float v : a) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 1.0f);
    const bool quiet = s == Sound::Ambience || s == Sound::Music;
    EXPECT_GT(peak, quiet ? 0.05f : 0.5f) << app::sound_name(s);
    if (quiet) {
      EXPECT_LT(peak, 0.35f) << app::sound_name(s);
    }
  }
  EXPECT_TRUE(app::synthesize(Sound::None, 22050).empty());
  // The shot is a loud start that dies away.
  std::vector<float> shot = app::synthesize(Sound::RifleShot, 22050);
  auto energy = [&](size_t from, size_t n) {
    double e = 0;
    for (size_t i = from; i < from + n; ++i) e += shot[i] * shot[i];
    return e;
  };
  EXPECT_GT(energy(0, 2205), 20 * energy(shot.size() - 2205, 2205));
}

struct MixScene {
  std::shared_ptr<eng::ClassRegistry> reg = std::make_shared<eng::ClassRegistry>();
  std::unique_ptr<eng::App> app;
  app::AudioMixer mixer{8000};
  MixScene() {
    eng::register_audio_classes(*reg);
    eng::AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<eng::App>(o);
  }
  float loudness(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.mix(out.data(), frames);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    return peak;
  }
  // Frames mixed until every one-shot has played out.
  int frames_until_silent() {
    int frames = 0;
    std::vector<float> out(512);
    while (mixer.voices() > 0 && frames < 8000 * 10) {
      mixer.mix(out.data(), 256);
      frames += 256;
    }
    return frames;
  }
};

TEST(AudioMixer, SourcesFollowTheListenerVolumeAndLeaveWhenStopped) {
  MixScene s;
  eng::GameObject& obj = s.app->create_object("street");
  auto& src = obj.add_component<eng::AudioSource>();
  src.clip = "street_ambience";
  src.loop = true;
  src.play();
  s.app->step(1.0 / 60);
  s.mixer.sync(*s.app);
  EXPECT_EQ(s.mixer.voices(), 1u);
  float full = s.loudness(4000);
  EXPECT_GT(full, 0.02f);
  eng::AudioListener::set_volume(*s.app, 0.25f);
  s.mixer.sync(*s.app);
  EXPECT_NEAR(s.loudness(4000), full * 0.25f, full * 0.15f);
  eng::AudioListener::set_volume(*s.app, 0);
  s.mixer.sync(*s.app);
  EXPECT_EQ(s.loudness(1000), 0);
  src.stop();
  s.app->step(1.0 / 60);
  s.mixer.sync(*s.app);
  EXPECT_EQ(s.mixer.voices(), 0u);
  // A clip with no sound of its own is silent rather than an error.
  src.clip = "whistle";
  src.play();
  s.mixer.sync(*s.app);
  EXPECT_EQ(s.mixer.voices(), 0u);
}

TEST(AudioMixer, OneShotsPlayOnceAtTheirSourcesPitch) {
  MixScene s;
  eng::GameObject& obj = s.app->create_object("rifle");
  auto& src = obj.add_component<eng::AudioSource>();
  src.play_on_awake = false;
  s.app->step(1.0 / 60);
  s.mixer.sync(*s.app);
  src.play_one_shot("RifleShot");
  s.app->step(1.0 / 60);
  s.mixer.sync(*s.app);
  ASSERT_EQ(s.mixer.voices(), 1u);
  int normal = s.frames_until_silent();
  // Heard once: the next frame does not start it again.
  s.app->step(1.0 / 60);
  s.mixer.sync(*s.app);
  EXPECT_EQ(s.mixer.voices(), 0u);
  // Slow motion: the rifle's source at half pitch plays the shot twice as long.
  src.pitch = 0.5f;
  src.play_one_shot("RifleShot");
  s.app->step(1.0 / 60);
  s.mixer.sync(*s.app);
  int slow = s.frames_until_silent();
  EXPECT_NEAR(static_cast<double>(slow) / normal, 2.0, 0.1);
  EXPECT_NEAR(normal, s.mixer.clip_seconds("RifleShot") * 8000, 300);
}

TEST(AudioMixer, LoudMomentsBendBelowFullScaleInsteadOfClipping) {
  // Quiet and ordinary levels pass unchanged, both signs.
  for (float x : {0.0f, 0.3f, -0.5f, 0.8f, -0.8f}) EXPECT_EQ(app::AudioMixer::soft_limit(x), x);
  // Above the knee: still rising, always below full scale, symmetric.
  float last = 0.8f;
  for (float x : {0.85f, 0.9f, 1.0f, 1.5f}) {
    float y = app::AudioMixer::soft_limit(x);
    EXPECT_GT(y, last) << x;
    EXPECT_LT(y, 1.0f) << x;
    EXPECT_EQ(app::AudioMixer::soft_limit(-x), -y);
    last = y;
  }
  for (float x : {3.0f, 100.0f}) EXPECT_LE(app::AudioMixer::soft_limit(x), 1.0f);
  // No kink at the knee: just above it the curve still climbs at nearly the same rate.
  EXPECT_NEAR((app::AudioMixer::soft_limit(0.81f) - 0.8f) / 0.01f, 1.0f, 0.05f);
}

}  // namespace
