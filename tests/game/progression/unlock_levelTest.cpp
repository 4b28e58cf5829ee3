// The older 22-mission list shows one of three button objects per mission by the missions cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/progression/unlock_level.h"
#include "tests/game/armory/workshop/WorkshopScene.h"

namespace game::testing {
namespace {

using namespace eng;

std::vector<int> range_of(int from, int to) {
  std::vector<int> out;
  for (int i = from; i < to; ++i) out.push_back(i);
  return out;
}

TEST(unlock_levelTest, EachMissionShowsItsLockedCurrentOrClearedObject) {
  struct Case {
    int stored;
    int stored_after;
    std::vector<int> cleared, current, locked;
  };
  const Case cases[] = {
      {0, 0, {}, {0}, range_of(1, 22)},
      {3, 3, range_of(0, 3), {3}, range_of(4, 22)},
      {21, 21, range_of(0, 21), {21}, {}},
      // All 22 cleared: the count is held at the last mission, which stays current.
      {22, 21, range_of(0, 21), {21}, {}},
      // A count past the list leaves every mission cleared and none current.
      {30, 30, range_of(0, 22), {}, {}},
      {-4, -4, {}, {0}, range_of(1, 22)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    WorkshopScene s;
    auto& list = s.make("Missions").add_component<unlock_level>();
    list.lock_btn = s.items("Lock", 22);
    list.current_btn = s.items("Current", 22);
    list.cleared_btn = s.items("Cleared", 22);
    list.locked_btn = s.items("Locked", 22);
    s.prefs().set_int(keys::level_complete, c.stored);
    s.step();
    EXPECT_EQ(s.prefs().get_int(keys::level_complete), c.stored_after);
    EXPECT_EQ(shown(list.cleared_btn), c.cleared);
    EXPECT_EQ(shown(list.current_btn), c.current);
    EXPECT_EQ(shown(list.lock_btn), c.locked);
    EXPECT_EQ(shown(list.locked_btn), c.locked);
  }
}

TEST(unlock_levelTest, AButtonStoresItsMissionNameAndNumber) {
  WorkshopScene s;
  auto& list = s.make("Missions").add_component<unlock_level>();
  s.step();
  list.set_level_name("Rooftop");
  list.set_level_number(7);
  EXPECT_EQ(s.prefs().get_string(keys::level_name), "Rooftop");
  EXPECT_EQ(s.prefs().get_int(keys::level_num), 7);
}

}  // namespace
}  // namespace game::testing
