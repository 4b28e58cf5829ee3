// The workshop's mission scene hands the chosen mission to the briefing and refuses a mission the
// workshop does not have.
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/armory/workshop/main_scene_levels.h"
#include "game/common/Keys.h"
#include "tests/game/armory/workshop/WorkshopScene.h"

namespace game::testing {
namespace {

// Adds main_scene_levels to a bare scene and reads the results without stepping a frame, so its
// start-up work has to run as the component is added. A mission number outside 0 to 21 becomes 0
// with one logged error.
TEST(main_scene_levelsTest, TheChosenMissionReachesTheBriefingAndAStrayOneIsMissionZero) {
  struct Case {
    int chosen;
    int played;
    bool error;
  };
  for (Case c :
       {Case{0, 0, false}, Case{7, 7, false}, Case{21, 21, false}, Case{22, 0, true}, Case{-1, 0, true}}) {
    SCOPED_TRACE(c.chosen);
    WorkshopScene s;
    s.prefs().set_int(keys::level_num, c.chosen);
    // A wrong mission and a nearly stopped clock are planted first, so the checks below pass only
    // if the component overwrites both.
    s.prefs().set_int(keys::level_num1, 40);
    s.app().clock().time_scale = 0.00001f;
    s.make("Workshop Levels").add_component<main_scene_levels>();
    EXPECT_EQ(s.prefs().get_int(keys::level_num), c.played);
    EXPECT_EQ(s.prefs().get_int(keys::level_num1), c.played);
    EXPECT_FLOAT_EQ(s.app().clock().time_scale, 1.0f);
    EXPECT_EQ(s.errors.size(), c.error ? 1u : 0u);
  }
}

TEST(main_scene_levelsTest, NextStaysWithinTheWorkshopsMissions) {
  for (int from : {3, 21}) {
    SCOPED_TRACE(from);
    WorkshopScene s;
    s.prefs().set_int(keys::level_num, from);
    auto& l = s.make("Workshop Levels").add_component<main_scene_levels>();
    l.next();
    // 21 is the last of the 22 missions, so next() leaves it there, while 3 moves on to 4.
    EXPECT_EQ(s.prefs().get_int(keys::level_num), from == 21 ? 21 : from + 1);
  }
}

}  // namespace
}  // namespace game::testing
