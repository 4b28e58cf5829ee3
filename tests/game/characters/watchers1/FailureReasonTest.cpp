// What the older result screen says when a workshop mission is lost: a target who reached his
// spot got away, while a dead innocent is the screen's own innocent-hurt text.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/characters/watchers1/level_1_failed.h"
#include "game/characters/watchers1/level_9_failed.h"
#include "game/rules/level_failed_complete.h"
#include "tests/game/characters/watchers1/FirstGenerationScene.h"

namespace game::testing {
namespace {

using namespace eng;

TEST(FailureReasonTest, TheScreenSaysWhoGotAwayOrThatAnInnocentWasHurt) {
  struct Case {
    bool soldiers;        // level_9_failed, else level_1_failed
    const char* arrives;  // the tag walked into the volume, or null
    bool kill_innocent;
    const char* reason;
  };
  const Case cases[] = {
      {false, "civil_enemy", false, "目标已逃离"},
      {true, "Civilian", false, "平民走到了士兵身边"},
      {false, nullptr, true, "伤害了无辜群众"},
      // The innocent's death decides first; the later arrival changes nothing.
      {false, "civil_enemy", true, "伤害了无辜群众"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reason) + (c.arrives ? c.arrives : ""));
    FirstGenerationScene s;
    GameObject& screen_obj = s.make("Result Screen");
    auto& screen = screen_obj.add_component<level_failed_complete>();
    screen.failed_text = &s.text("Reason");
    if (c.soldiers) {
      auto& w = s.volume("Post").add_component<level_9_failed>();
      w.soldier_1 = &s.person("soldier 1");
      w.soldier_2 = &s.person("soldier 2");
    } else {
      auto& w = s.volume("Door").add_component<level_1_failed>();
      w.civil_red = &s.person("red");
      w.civil_green = &s.person("green");
      w.civil_blue = &s.person("blue");
    }
    s.step();
    if (c.kill_innocent) {
      s.kill("green");
      s.step(2);
    }
    if (c.arrives) s.enter(c.arrives);
    s.step(2);
    EXPECT_TRUE(screen.temp);
    EXPECT_FALSE(screen.level_comp);
    EXPECT_EQ(screen.failed_text->text, c.reason);
  }
}

}  // namespace
}  // namespace game::testing
