// Each workshop watcher's decision: who gone wins, who gone loses, which test runs first when two
// die in one frame, what entering its volume does, and that a result is written once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/level_10_failed.h"
#include "game/characters/watchers1/level_13_failed.h"
#include "game/characters/watchers1/level_14_failed.h"
#include "game/characters/watchers1/level_15_failed.h"
#include "game/characters/watchers1/level_18_failed.h"
#include "game/characters/watchers1/level_1_failed.h"
#include "game/characters/watchers1/level_20_failed.h"
#include "game/characters/watchers1/level_21_fail.h"
#include "game/characters/watchers1/level_2_failed.h"
#include "game/characters/watchers1/level_3_failed.h"
#include "game/characters/watchers1/level_6_failed.h"
#include "game/characters/watchers1/level_7_failed.h"
#include "game/characters/watchers1/level_8_failed.h"
#include "game/characters/watchers1/level_9_failed.h"
#include "tests/game/characters/watchers1/FirstGenerationScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Builds the watcher on a volume, with each named field wired to a person of that name.
using Build = std::function<FirstGenerationWatcher*(FirstGenerationScene&)>;

// Runs a table of missions through one shared test, followed by three tests for cases the table
// cannot express. A Build holds the field list but creates nothing until it is called with a
// scene, so several rows can share one builder and still get new people. It puts the watcher on a
// trigger volume, creates a person for each name and assigns that person through the member
// pointer. The same names are later used to kill people, and the outcome is read from the result
// key. The list is captured by value because the parameter is gone by the time the builder runs.
template <class W>
Build watcher(std::vector<std::pair<const char*, Ref<GameObject> W::*>> fields) {
  return [fields](FirstGenerationScene& s) -> FirstGenerationWatcher* {
    auto& w = s.volume("Watcher").add_component<W>();
    for (auto& [name, member] : fields) w.*member = &s.person(name);
    return &w;
  };
}

// A result of "null" is the text the scene stores at the start, so it means that nothing was
// decided. Names in killed must be among those wired by the builder, because kill() looks them up
// with at(), which throws for an unknown name.
struct Case {
  const char* what;
  Build build;
  std::vector<std::string> killed;  // in one frame
  const char* entering;             // a tag walked through the volume first, or null
  const char* result;
};

// Each label starts with the number of the mission. Where several people die together, the row
// often lists them in the opposite order to the one the watcher tests, so the result is shown to
// depend on the watcher's own order and not on who was removed first.
std::vector<Case> cases() {
  using L1 = level_1_failed;
  using L2 = level_2_failed;
  using L6 = level_6_failed;
  using L9 = level_9_failed;
  using L13 = level_13_failed;
  using L14 = level_14_failed;
  using L15 = level_15_failed;
  using L18 = level_18_failed;
  using L20 = level_20_failed;
  using L21 = level_21_fail;
  // Red is the target here. With green and red gone in the same frame the result is "complete",
  // because red is tested before green.
  auto l1 = watcher<L1>({{"red", &L1::civil_red}, {"green", &L1::civil_green}, {"blue", &L1::civil_blue}});
  // The same three fields as mission 1 with different roles: green is the target and red an
  // innocent, so losing both in one frame gives "failed".
  auto l2 = watcher<L2>({{"red", &L2::civil_red}, {"green", &L2::civil_green}, {"blue", &L2::civil_blue}});
  auto l3 =
      watcher<level_3_failed>({{"cap", &level_3_failed::civil_cap}, {"beg", &level_3_failed::civil_beg}});
  // Both blues must be gone to win, while a single red or green is enough to lose. With blue,
  // blue1 and green1 removed together the loss is found first, as blue is tested last.
  auto l6 = watcher<L6>({{"red", &L6::civil_red},
                         {"red1", &L6::civil_red1},
                         {"green", &L6::civil_green},
                         {"green1", &L6::civil_green1},
                         {"blue", &L6::civil_blue},
                         {"blue1", &L6::civil_blue1}});
  auto l7 = watcher<level_7_failed>({{"civil", &level_7_failed::civil}});
  // The volume matters as well as the person: a "helicoptor" tag entering it loses the mission.
  // The tag's spelling has to match the watcher's.
  auto l8 = watcher<level_8_failed>({{"civil", &level_8_failed::civil}});
  // Two targets, so one soldier gone leaves the result at "null" and the second one completes it.
  auto l9 = watcher<L9>({{"s1", &L9::soldier_1}, {"s2", &L9::soldier_2}});
  auto l10 = watcher<level_10_failed>({{"civil", &level_10_failed::civil}});
  // The hostage is tested before the villain, so removing both in one frame loses even though the
  // villain alone would win.
  auto l13 = watcher<L13>({{"hostage", &L13::civil}, {"villain", &L13::villian}});
  // An innocent outweighs the thief when both go in the same frame, and a "car" tag entering the
  // volume loses too.
  auto l14 = watcher<L14>({{"red", &L14::civil_red},
                           {"green", &L14::civil_green},
                           {"blue", &L14::civil_blue},
                           {"thief", &L14::thief}});
  auto l15 = watcher<L15>({{"victim", &L15::civil_victim}, {"perp", &L15::civil_perpetrator}});
  // Needs both people gone, like the two soldiers of mission 9, and it also loses to the
  // helicopter's arrival.
  auto l18 = watcher<L18>({{"a", &L18::civil}, {"b", &L18::civil_1}});
  // All three are targets; with green and blue gone the mission is still open.
  auto l20 = watcher<L20>({{"g", &L20::civil_green}, {"r", &L20::civil_red}, {"b", &L20::civil_blue}});
  auto l21 = watcher<L21>({{"looch", &L21::looch}, {"man", &L21::civil_man}});
  return {
      {"1: red wins", l1, {"red"}, nullptr, "complete"},
      {"1: green loses", l1, {"green"}, nullptr, "failed"},
      {"1: blue loses", l1, {"blue"}, nullptr, "failed"},
      {"1: red and green together win, red is tested first", l1, {"green", "red"}, nullptr, "complete"},
      {"1: the enemy at the spot loses", l1, {}, "civil_enemy", "failed"},
      {"1: a civilian at the spot is nothing", l1, {}, "Civilian", "null"},
      {"2: red and green together lose, red is tested first", l2, {"green", "red"}, nullptr, "failed"},
      {"2: green wins", l2, {"green"}, nullptr, "complete"},
      {"3: the cap wins", l3, {"cap"}, nullptr, "complete"},
      {"3: the beggar loses", l3, {"beg"}, nullptr, "failed"},
      {"6: one blue is not enough", l6, {"blue"}, nullptr, "null"},
      {"6: both blue win", l6, {"blue", "blue1"}, nullptr, "complete"},
      {"6: a red loses", l6, {"red1"}, nullptr, "failed"},
      {"6: a green with both blue loses, blue is tested last",
       l6,
       {"blue", "blue1", "green1"},
       nullptr,
       "failed"},
      {"7: the target wins", l7, {"civil"}, nullptr, "complete"},
      {"8: the helicopter at the pad loses", l8, {}, "helicoptor", "failed"},
      {"9: one soldier is not enough", l9, {"s2"}, nullptr, "null"},
      {"9: both soldiers win", l9, {"s1", "s2"}, nullptr, "complete"},
      {"9: a civilian at the spot loses", l9, {}, "Civilian", "failed"},
      {"10: the target wins", l10, {"civil"}, nullptr, "complete"},
      {"13: hostage and villain together lose", l13, {"villain", "hostage"}, nullptr, "failed"},
      {"13: the villain wins", l13, {"villain"}, nullptr, "complete"},
      {"14: the thief wins", l14, {"thief"}, nullptr, "complete"},
      {"14: an innocent with the thief loses", l14, {"thief", "blue"}, nullptr, "failed"},
      {"14: the car at the spot loses", l14, {}, "car", "failed"},
      {"15: the perpetrator wins", l15, {"perp"}, nullptr, "complete"},
      {"15: the victim loses", l15, {"victim", "perp"}, nullptr, "failed"},
      {"18: both targets win", l18, {"a", "b"}, nullptr, "complete"},
      {"18: one is not enough", l18, {"a"}, nullptr, "null"},
      {"18: the helicopter loses", l18, {}, "helicoptor", "failed"},
      {"20: all three win", l20, {"g", "r", "b"}, nullptr, "complete"},
      {"20: two are not enough", l20, {"g", "b"}, nullptr, "null"},
      {"20: the enemy at the spot loses", l20, {}, "civil_enemy", "failed"},
      {"21: the looter wins", l21, {"looch"}, nullptr, "complete"},
      {"21: the man beside him loses", l21, {"man"}, nullptr, "failed"},
      {"21: the enemy at the spot loses", l21, {}, "civil_enemy", "failed"},
  };
}

TEST(FirstGenerationWatchersTest, EachWatcherDecidesByWhoIsGoneAndWhatArrives) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    FirstGenerationScene s;
    FirstGenerationWatcher* w = c.build(s);
    // A few frames with everybody present show that the watcher does not decide anything merely by
    // starting.
    s.step(3);
    EXPECT_EQ(s.result(), "null");
    // The walker moves from z = 20 to 0 in 21 frames. The volume reaches to z = 2 and the walker
    // is half a unit deep on each side, so they first overlap at z = 2, on the 19th frame.
    if (c.entering) s.enter(c.entering);
    // No frame is stepped between the kills, so the watcher sees all of these people gone at once.
    // That is what makes the order of its tests visible.
    for (const auto& name : c.killed) s.kill(name);
    s.step(3);
    EXPECT_EQ(s.result(), c.result);
    // temp is set exactly when a result was written. The conversion to std::string compares the
    // text, since comparing two char pointers would compare addresses.
    EXPECT_EQ(w->temp, std::string(c.result) != "null");
    // Written once: the result screen sets the key back and nothing is written again.
    s.take_result();
    // Removes whoever is left among these names, to tempt the watcher into a second decision. The
    // count() guard skips names that this case did not wire or has already killed.
    for (auto name : std::vector<std::string>{"red", "green", "blue", "civil", "s1", "s2", "looch", "man"})
      if (s.people.count(name)) s.kill(name);
    s.step(3);
    // Undecided rows are left out because the extra kills may rightly decide them: with s2 already
    // gone, killing s1 completes mission 9.
    if (std::string(c.result) != "null") {
      EXPECT_EQ(s.result(), "null");
    }
  }
}

// The win clears check, and the arrival that would otherwise lose the mission comes afterwards.
// Since take_result() has put the key back to "null", a second write would be visible.
TEST(FirstGenerationWatchersTest, AfterAWinTheHelicopterWritesNothing) {
  FirstGenerationScene s;
  auto& w = s.volume("Pad").add_component<level_8_failed>();
  w.civil = &s.person("target");
  s.step();
  s.kill("target");
  s.step(2);
  EXPECT_EQ(s.take_result(), "complete");
  EXPECT_FALSE(w.check);
  s.enter("helicoptor");
  EXPECT_EQ(s.result(), "null");
}

TEST(FirstGenerationWatchersTest, ArrivingFirstLosesAndLaterKillsWriteNothing) {
  FirstGenerationScene s;
  auto& w = s.volume("Spot").add_component<level_1_failed>();
  w.civil_red = &s.person("red");
  s.step();
  s.enter("civil_enemy");
  EXPECT_EQ(s.take_result(), "failed");
  EXPECT_TRUE(w.check);  // the volume leaves the per-frame check as it was
  // Red's death would win this mission if it were still open. check is still true here, so it is
  // not what holds the second result back.
  s.kill("red");
  s.step(2);
  EXPECT_EQ(s.result(), "null");
}

// An unassigned field has to be told apart from a person who was assigned and then destroyed, as
// only the second counts as a death. Without that difference this watcher would report a win on
// its first frames. check staying true shows that it is still watching.
TEST(FirstGenerationWatchersTest, APersonNeverWiredInIsNotGone) {
  FirstGenerationScene s;
  auto& w = s.volume("Spot").add_component<level_7_failed>();
  s.step(3);
  EXPECT_EQ(s.result(), "null");
  EXPECT_TRUE(w.check);
}

}  // namespace
}  // namespace game::testing
