// The simple pause of the timed stages: the clock and the sound stop under its panel and come
// back on resume; its buttons lead to that scheme's scenes with the flags those scenes read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/GameClasses.h"
#include "game/rules/PauseGame.h"
#include "tests/FrameTimes.h"

using namespace eng;
using game::PauseGame;

namespace {

// A looping music source and a PauseGame with a hidden panel are set up in an App with three stub
// scenes named after the button targets. The tests call the button methods directly, then check
// the clock scale, the audio state, the panel and the per-app flags. Scene changes and component
// starts take a step to happen, while the clock and sound are checked right after the call.
class PauseGameTest : public ::testing::Test {
 protected:
  PauseGameTest() : app_(options()) {
    for (const char* scene : {"main", "Loading", "menu"})
      app_.scenes().add(scene, [scene](App& app) { app.create_object(std::string("in ") + scene); });
    music_ = &app_.create_object("Music").add_component<AudioSource>();
    music_->loop = true;
    pause_ = &app_.create_object("Pause").add_component<PauseGame>();
    pause_->Paused = &app_.create_object("Paused");
    pause_->Paused->set_active(false);
    // Lets PauseGame start before the music plays, since its start also acts on the clock and the
    // sound. The second step leaves the music running when a test begins.
    app_.step(kFrame64);
    music_->play();
    app_.step(kFrame64);
  }
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    register_audio_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  App app_;
  AudioSource* music_ = nullptr;
  PauseGame* pause_ = nullptr;
};

TEST_F(PauseGameTest, PausingStopsTheClockAndTheSoundUntilResumed) {
  pause_->Pause = true;
  pause_->PGame();
  // The scale is tiny but not zero: one real second moves the game clock by 0.0001 s.
  EXPECT_FLOAT_EQ(app_.clock().time_scale, 0.0001f);
  EXPECT_TRUE(pause_->Paused->active_self());
  EXPECT_TRUE(music_->is_paused());
  pause_->RGame();
  EXPECT_FALSE(pause_->Pause);
  EXPECT_FALSE(pause_->Paused->active_self());
  EXPECT_TRUE(music_->is_playing());
  EXPECT_EQ(app_.clock().time_scale, 1);
}

TEST_F(PauseGameTest, ANewStageStartsOnARunningClockWithTheSoundBack) {
  // The pause is deliberately never resumed, so only the start of the second PauseGame can restore
  // the clock and the sound.
  pause_->PGame();
  auto& next = app_.create_object("Next Pause").add_component<PauseGame>();
  app_.step(kFrame64);
  EXPECT_TRUE(next.started());
  EXPECT_EQ(app_.clock().time_scale, 1);
  EXPECT_TRUE(music_->is_playing());
}

TEST_F(PauseGameTest, EachButtonLeadsToItsSceneOnARunningClock) {
  struct Case {
    const char* button;
    void (PauseGame::*op)();
    const char* scene;
    bool splash, next_level;
  };
  const std::vector<Case> cases = {
      {"Reload", &PauseGame::Reload, "main", false, false},
      {"Home", &PauseGame::Home, "Loading", true, false},
      {"Next", &PauseGame::Next, "menu", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The flags belong to the app and outlive a scene change. Without this reset, the IsSplashShow
    // set by Home would still be true in the Next case.
    PauseGame::statics(app_) = {};
    auto& p = app_.create_object("Stage Pause").add_component<PauseGame>();
    app_.step(kFrame64);
    // Pausing first slows the clock to 0.0001, so the check for 1 below proves that the button
    // restored it.
    p.PGame();
    (p.*c.op)();
    // Checked before the step, so the button itself has to restore the clock and not the scene it
    // leads to.
    EXPECT_EQ(app_.clock().time_scale, 1);
    app_.step(kFrame64);
    EXPECT_EQ(app_.scenes().active_name(), c.scene);
    EXPECT_EQ(PauseGame::statics(app_).IsSplashShow, c.splash);
    EXPECT_EQ(PauseGame::statics(app_).IsNextLevelButtonClick, c.next_level);
  }
}

}  // namespace
