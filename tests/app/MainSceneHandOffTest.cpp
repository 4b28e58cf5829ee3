// From the older front end into the workshop's mission scene: its play button stores the mission
// shown in its picker and opens "main_scene", which stages that mission with the rifle chosen there.
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "game/armory/workshop/start_script.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/rifle/GunHanddle.h"
#include "game/rules/mission_briefing_script.h"

namespace main_scene_hand_off_test {

using namespace eng;

TEST(MainSceneHandOff, PlayInTheOlderFrontEndOpensThePickedMissionWithThePickedRifle) {
  struct Case {
    // Counted from the first mission: 0 presses leave Workshop_01 and 7 reach Workshop_08. The 30
    // presses of the last case must end on Workshop_22, so the picker has to stop there instead of
    // wrapping round.
    int picks_right;  // presses of the picker's right arrow
    bool semi_automatic;
    const char* mission;
    const char* rifle;
  };
  for (Case c :
       {Case{7, true, "Workshop_08(Clone)", "Rifle 2"}, Case{0, false, "Workshop_01(Clone)", "Rifle 1"},
        Case{30, true, "Workshop_22(Clone)", "Rifle 2"}}) {
    // A failed ASSERT returns from the whole test and skips the remaining cases; the trace tells
    // which mission it stopped on.
    SCOPED_TRACE(c.mission);
    app::GameOptions go;
    auto game = app::make_game_app(go);
    game->log().set_sink([](LogLevel, std::string_view) {});
    // Stored before the front end is created, so the progress is already there when its script
    // first runs.
    game->prefs().set_int(keys::level_complete1, 21);
    auto& front = game->create_object("Front End").add_component<game::start_script>();
    game->step(1.0 / 60);
    for (int i = 0; i < c.picks_right; ++i) front.level_select_right();
    if (c.semi_automatic)
      front.gunSemiShot();
    else
      front.gunSingleShot();
    front.gameplay();
    // Waits at most 240 frames, four seconds of game time. Running out also ends the loop, so the
    // scene name is checked again below.
    for (int i = 0; i < 60 * 4 && game->scenes().active_name() != "main_scene"; ++i) game->step(1.0 / 60);
    ASSERT_EQ(game->scenes().active_name(), "main_scene");
    auto* briefing = game::mission_briefing_script::instance(*game);
    ASSERT_NE(briefing, nullptr);
    ASSERT_TRUE(briefing->mylevel);
    EXPECT_EQ(briefing->mylevel->name(), c.mission);
    app::Driver driver(*game);
    driver.frames(30);
    std::string why;
    ASSERT_TRUE(driver.close_briefing(why)) << why;
    driver.frames(10);
    // Looked up only after the briefing is closed and ten more frames have run. The semi-automatic
    // choice must give Rifle 2, the single-shot one Rifle 1.
    auto* hands = game->find_object_of_type<game::GunHanddle>();
    ASSERT_NE(hands, nullptr);
    ASSERT_TRUE(hands->CurrentGun);
    EXPECT_EQ(hands->CurrentGun->game_object().name(), c.rifle);
  }
}

}  // namespace main_scene_hand_off_test
