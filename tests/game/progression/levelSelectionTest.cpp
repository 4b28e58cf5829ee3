// The stage picker of the timed stages: which panel it opens on, which stages and groups are open,
// the group panels, picking a stage (stored, then the stage scene after the loading screen), sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/progression/levelSelection.h"
#include "game/rules/PauseGame.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

using namespace eng;
using game::levelSelection;

namespace {

// Drives a picker whose panels, buttons and lock marks are made in code, so its logic is checked
// without the menu scene. make stores the unlock count, wires the objects, wakes them and runs one
// step; the tests then call the picker's methods directly and read the active flags, the stored
// stage, the sound volume and the active scene. One App lasts for a whole test, so stored values,
// the next-stage flag and the volume carry over from one make to the next, and earlier pickers
// stay in the scene.
class levelSelectionTest : public ::testing::Test {
 protected:
  levelSelectionTest()
      : app_(testing_support::options_with({&register_ui_classes, &register_audio_classes,
                                            &game::register_progression_classes,
                                            &game::register_rules_classes})) {
    // Gives the load that follows a pick a scene to go to; only its name is checked.
    app_.scenes().add("main", [](App& app) { app.create_object("in main"); });
  }

  // The picker as the menu scene has it: 50 stage buttons in five groups, five group buttons.
  levelSelection& make(int mission_check) {
    // Has to be stored before the objects wake below, because the buttons and locks are set from
    // it as the picker starts.
    app_.prefs().set_int(keys::MissionCheck, mission_check);
    // The component is added before its references exist, so everything is wired in build mode and
    // woken by hand once end_build is through.
    app_.begin_build();
    GameObject& root = app_.create_object("Picker");
    auto& p = root.add_component<levelSelection>();
    p.main_ = &app_.create_object("Main");
    p.mission = &app_.create_object("Mission");
    p.levelsel = &app_.create_object("Levels");
    p.loding = &app_.create_object("Loading");
    // Starts hidden, so finding it shown after a pick proves that setlevel turned it on.
    p.loding->set_active(false);
    p.SoundOn = &app_.create_object("On");
    p.SoundOff = &app_.create_object("Off");
    for (int g = 0; g < 5; ++g) {
      GameObject& group = app_.create_object("Group " + std::to_string(g), p.levelsel.get());
      p.level.emplace_back(&group);
      p.mis.emplace_back(&app_.create_object("Group Button " + std::to_string(g)).add_component<Button>());
      p.mis_locks.emplace_back(&app_.create_object("Group Lock " + std::to_string(g)));
      for (int i = 0; i < 10; ++i) {
        // Names count from 1 while the lists count from 0: group 2 with i = 2 gives "Stage 23",
        // which lands in b[22].
        GameObject& stage = app_.create_object("Stage " + std::to_string(10 * g + i + 1), &group);
        p.b.emplace_back(&stage.add_component<Button>());
        p.b_locks.emplace_back(&app_.create_object("Lock", &stage));
      }
    }
    app_.end_build();
    // Walks a copy of the root list, so the loop does not depend on that list staying unchanged
    // while objects wake. On a second make the earlier picker's roots are in it too.
    for (GameObject* r : std::vector<GameObject*>(app_.active_scene().roots())) app_.awaken(*r);
    app_.step(kFrame64);
    return p;
  }

  App app_;
};

TEST_F(levelSelectionTest, ItOpensOnTheStartPanelOrOnTheGroupsAfterANextStage) {
  levelSelection& first = make(1);
  EXPECT_TRUE(first.main_->active_self());
  EXPECT_FALSE(first.mission->active_self());
  EXPECT_FALSE(first.levelsel->active_self());

  // The flag belongs to the App, not to a picker, so it is set before the second picker is made,
  // which reads it on opening and clears it.
  game::PauseGame::statics(app_).IsNextLevelButtonClick = true;
  levelSelection& after = make(1);
  EXPECT_FALSE(after.main_->active_self());
  EXPECT_TRUE(after.mission->active_self());
  EXPECT_FALSE(game::PauseGame::statics(app_).IsNextLevelButtonClick) << "the flag is used up";
}

TEST_F(levelSelectionTest, StagesOpenAsTheyAreClearedAndGroupsOnceTheOneBeforeIsThrough) {
  // Stages open up to the count, at least 1 and at most 50, so 0 still opens one and 51 opens no
  // more than 50. Groups follow the highest open stage: 10 gives (10 - 1) / 10 + 1 = 1, and 11
  // gives 2.
  struct Case {
    int mission_check;
    int open_stages;  // b[0] .. b[open - 1]
    int open_groups;
  } cases[] = {{0, 1, 1},   {1, 1, 1},   {2, 2, 1},   {10, 10, 1},
               {11, 11, 2}, {12, 12, 2}, {41, 41, 5}, {51, 50, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission_check);
    levelSelection& p = make(c.mission_check);
    for (size_t i = 0; i < p.b.size(); ++i)
      EXPECT_EQ(p.b[i]->interactable, static_cast<int>(i) < c.open_stages) << "stage button " << i;
    for (size_t g = 0; g < p.mis.size(); ++g)
      EXPECT_EQ(p.mis[g]->interactable, static_cast<int>(g) < c.open_groups) << "group button " << g;
  }
}

// The marks are the reverse of the buttons: with a count of 31, b_locks[0] to b_locks[30] are
// hidden and the rest show, and of the group marks only index 4 is left.
TEST_F(levelSelectionTest, LockMarksShowOnTheStagesAndGroupsThatCannotBeOpenedYet) {
  struct Case {
    int mission_check;
    int open_stages;
    int open_groups;
  } cases[] = {{0, 1, 1}, {12, 12, 2}, {31, 31, 4}, {51, 50, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission_check);
    levelSelection& p = make(c.mission_check);
    for (size_t i = 0; i < p.b_locks.size(); ++i)
      EXPECT_EQ(p.b_locks[i]->active_self(), static_cast<int>(i) >= c.open_stages) << "stage lock " << i;
    for (size_t g = 0; g < p.mis_locks.size(); ++g)
      EXPECT_EQ(p.mis_locks[g]->active_self(), static_cast<int>(g) >= c.open_groups) << "group lock " << g;
  }
}

TEST_F(levelSelectionTest, TheGroupPanelShowsOneGroupAndBackLeadsUpAgain) {
  // With 30 stages open the third group is open as well, since (30 - 1) / 10 + 1 = 3.
  levelSelection& p = make(30);
  p.Play();
  EXPECT_FALSE(p.main_->active_self());
  EXPECT_TRUE(p.mission->active_self());
  // Takes an index from 0, so 2 is the third group, stages 21 to 30; the other four group panels
  // must be switched off.
  p.MissionLevel(2);
  EXPECT_TRUE(p.levelsel->active_self());
  for (int g = 0; g < 5; ++g) EXPECT_EQ(p.level[static_cast<size_t>(g)]->active_self(), g == 2);
  p.BackMission();
  EXPECT_FALSE(p.levelsel->active_self());
  EXPECT_TRUE(p.mission->active_self());
  p.BackMain();
  EXPECT_TRUE(p.main_->active_self());
  EXPECT_FALSE(p.mission->active_self());
}

TEST_F(levelSelectionTest, PickingAStageStoresItAndLoadsTheStageAfterTheLoadingScreen) {
  levelSelection& p = make(30);
  // Takes the stage number counted from 1 and stores it unchanged, unlike MissionLevel's index.
  p.setlevel(23);
  EXPECT_EQ(app_.prefs().get_int(keys::Level), 23);
  EXPECT_TRUE(p.loding->active_self());
  // 190 steps, two short of the 192 that make three seconds at 64 steps a second. The three steps
  // after the check bring it to 193, which leaves a little room for the exact frame of the scene
  // change.
  for (int i = 0; i < 64 * 3 - 2; ++i) app_.step(kFrame64);
  EXPECT_NE(app_.scenes().active_name(), "main");
  app_.step(kFrame64);
  app_.step(kFrame64);
  app_.step(kFrame64);
  EXPECT_EQ(app_.scenes().active_name(), "main");
}

TEST_F(levelSelectionTest, BackFromAStageTheSoundSwitchShowsTheSoundAsItWasLeft) {
  for (float volume : {0.0f, 1.0f}) {
    SCOPED_TRACE(volume);
    // Set before the picker is made, so the switch has to take its state from the listener.
    AudioListener::set_volume(app_, volume);
    levelSelection& p = make(1);
    EXPECT_EQ(p.SoundOn->active_self(), volume > 0);
    EXPECT_EQ(p.SoundOff->active_self(), volume == 0);
    EXPECT_EQ(AudioListener::volume(app_), volume) << "opening the picker leaves the sound alone";
  }
}

TEST_F(levelSelectionTest, TheSoundButtonsSwitchTheSoundAndShowWhichItIs) {
  levelSelection& p = make(1);
  // SoundOf sets the volume to 0 and SoundOnn sets it to 1. The SoundOn object shows while the
  // sound is on, so it tells the present state, not what a tap would do.
  p.SoundOf();
  EXPECT_FALSE(p.SoundOn->active_self());
  EXPECT_TRUE(p.SoundOff->active_self());
  EXPECT_EQ(AudioListener::volume(app_), 0);
  p.SoundOnn();
  EXPECT_TRUE(p.SoundOn->active_self());
  EXPECT_EQ(AudioListener::volume(app_), 1);
}

}  // namespace
