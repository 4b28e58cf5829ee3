// The bomber among civilians: who dies before he reaches the group decides the mission; reaching
// it sets off the bomb on a fuse, replaces everyone with dead bodies and loses the mission.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts1/level_12.h"
#include "game/characters/watchers1/level_12_failed.h"
#include "tests/game/characters/watchers1/FirstGenerationScene.h"

namespace game::testing {
namespace {

using namespace eng;

// A scratch assets folder with the dead bodies the blast leaves.
std::filesystem::path bodies_dir() {
  // The process id and the test's name keep tests that run side by side from writing into each
  // other's folder.
  auto dir = std::filesystem::path(::testing::TempDir()) /
             ("level12-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir / "templates");
  // A template with nothing but a root name is enough: the tests find the spawned bodies by that
  // name with "(Clone)" added.
  std::ofstream(dir / "templates/dead_civ.json") << R"({"root": {"name": "dead_civ"}})";
  std::ofstream(dir / "templates/dead_bomber.json") << R"({"root": {"name": "dead_bomber"}})";
  return dir;
}

// The group as a mission would have it: five civilians, each with a dead body template at the same
// index, the bomber with his own, and the script on the trigger volume. The constructor runs one
// frame, so the script's opening state is already set when a test begins.
struct BomberScene : FirstGenerationScene {
  // Only tests that reach the blast pass a folder with the templates; the others never spawn a
  // body and leave it empty.
  explicit BomberScene(const std::filesystem::path& assets = {}) : FirstGenerationScene(assets) {
    script = &volume("Group").add_component<level_12>();
    for (int i = 0; i < 5; ++i) {
      GameObject& c = person("civil " + std::to_string(i));
      // The civilians stand one unit apart, so each dead body can be matched to one of them by
      // position.
      c.set_position({static_cast<float>(i), 0, 1});
      script->civil.emplace_back(&c);
      script->civil_ragdols.push_back({"templates/dead_civ"});
    }
    script->civil_enemy = &person("bomber");
    script->civil_enemy_ragdoll = {"templates/dead_bomber"};
    script->gun = &make("bomb in hand");
    script->Explosion = &make("explosion");
    script->Explosion_2 = &make("explosion 2");
    step();
  }
  bool flag(const std::string& who, const char* name) {
    return people.at(who)->get_component<Animator>()->get_bool(name);
  }
  level_12* script = nullptr;
};

TEST(level_12Test, TheGroupTalksStandingStillAndTheBombIsHidden) {
  BomberScene s;
  for (int i = 0; i < 5; ++i) {
    std::string who = "civil " + std::to_string(i);
    SCOPED_TRACE(who);
    EXPECT_FALSE(s.people.at(who)->get_component<NavAgent>()->enabled());
    // The second and the fifth civilian are on the phone, and the other three talk to each other.
    const bool on_phone = i == 1 || i == 4;
    EXPECT_EQ(s.flag(who, "cell_talk"), on_phone);
    EXPECT_EQ(s.flag(who, "talk"), !on_phone);
  }
  EXPECT_FALSE(s.script->gun->active_self() || s.script->Explosion->active_self() ||
               s.script->Explosion_2->active_self());
  EXPECT_TRUE(s.people.at("bomber")->get_component<NavAgent>()->enabled());
}

TEST(level_12Test, WhoDiesBeforeTheBomberArrivesDecides) {
  struct Case {
    std::vector<std::string> killed;
    bool bomb_hit;
    const char* result;
  };
  // A hit on the bomb cancels the win for the bomber's death, but not the loss for a civilian's:
  // the bomber with "civil 3" loses, while the bomber alone leaves the mission undecided.
  const Case cases[] = {
      {{"bomber"}, false, "complete"},
      {{"civil 0"}, false, "null"},  // the first civilian is not watched
      {{"civil 1"}, false, "failed"},
      {{"civil 4"}, false, "failed"},
      {{"bomber", "civil 2"}, false, "complete"},  // the bomber is tested first
      {{"bomber"}, true, "null"},                  // the bomb went off in his hands
      {{"bomber", "civil 3"}, true, "failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killed.front() + (c.bomb_hit ? " after a hit on the bomb" : ""));
    BomberScene s;
    // The flag belongs to this scene's app, so it is set after the scene is made and before the
    // frames in which the script sees the deaths.
    level_12_failed::statics(s.app()).hit_bomb = c.bomb_hit;
    for (const auto& who : c.killed) s.kill(who);
    s.step(2);
    EXPECT_EQ(s.take_result(), c.result);
    // One result in all.
    if (s.people.count("civil 2")) s.kill("civil 2");
    s.step(2);
    // In the undecided cases the death of "civil 2" is itself a loss, so only a decided mission is
    // checked for silence.
    if (std::string(c.result) != "null") {
      EXPECT_EQ(s.result(), "null");
    }
  }
}

TEST(level_12Test, ReachingTheGroupBlowsEveryoneUpAfterTheFuseAndLosesThreeSecondsLater) {
  BomberScene s(bodies_dir());
  // An entry with another tag must not arm the bomb, which stays hidden.
  s.enter("floor");
  EXPECT_FALSE(s.script->gun->active_self());
  s.enter("civil_enemy");
  EXPECT_TRUE(s.script->gun->active_self());
  EXPECT_TRUE(s.flag("bomber", "boom"));
  EXPECT_FALSE(s.people.at("bomber")->get_component<NavAgent>()->enabled());
  // Half a second short of the fuse, then a second more: the blast has to fall between the two
  // checks.
  s.run_for(level_12::kFuse - 0.5);
  EXPECT_FALSE(s.script->Explosion->active_self());
  EXPECT_EQ(s.app().find("dead_civ(Clone)"), nullptr);
  s.run_for(1.0);
  EXPECT_TRUE(s.script->Explosion->active_self() && s.script->Explosion_2->active_self());
  int bodies = 0;
  s.app().for_each_object([&](GameObject& o) {
    if (o.name() == "dead_civ(Clone)") ++bodies;
  });
  EXPECT_EQ(bodies, 5);
  // Five bodies in all and one found at each of five separate places means one for each civilian.
  // The civilians can still be asked for their positions because the blast hides them and does not
  // destroy them.
  for (int i = 0; i < 5; ++i) {
    GameObject* body = nullptr;
    Vec3 where = s.script->civil[static_cast<size_t>(i)]->position();
    s.app().for_each_object([&](GameObject& o) {
      // The small tolerance is far below the one unit between neighbours, so a body can't be taken
      // for the next man's.
      if (o.name() == "dead_civ(Clone)" && (o.position() - where).length() < 1e-4f) body = &o;
    });
    EXPECT_NE(body, nullptr) << "no dead body where civil " << i << " stood";
    EXPECT_FALSE(s.script->civil[static_cast<size_t>(i)]->active_self());
  }
  EXPECT_NE(s.app().find("dead_bomber(Clone)"), nullptr);
  EXPECT_FALSE(s.script->civil_enemy->active_self());
  // The people are out of sight, not killed: the per-frame check writes nothing.
  EXPECT_EQ(s.result(), "null");
  // Half a second into the blast now: the result comes three seconds after it.
  s.run_for(level_12::kAfterBlast - 1.0);
  // Half a second plus the wait less one second is half a second short of the result; the next
  // second passes it by as much.
  EXPECT_EQ(s.result(), "null");
  s.run_for(1.0);
  EXPECT_EQ(s.result(), "failed");
}

TEST(level_12Test, KillingTheBomberDuringTheFuseStillWinsAndTheBlastWritesNothingMore) {
  BomberScene s(bodies_dir());
  s.enter("civil_enemy");
  // One second into the fuse: the bomb is armed but has not gone off yet, so his death still
  // counts as a win.
  s.run_for(1.0);
  s.kill("bomber");
  s.step(2);
  EXPECT_EQ(s.take_result(), "complete");
  // Long enough for the fuse and the wait after the blast to run out in full, whatever part of the
  // fuse has already passed.
  s.run_for(level_12::kFuse + level_12::kAfterBlast);
  EXPECT_TRUE(s.script->Explosion->active_self());
  // The win was taken above, so "null" here means that the blast wrote no loss after it, although
  // the explosion itself still went off.
  EXPECT_EQ(s.result(), "null");
}

}  // namespace
}  // namespace game::testing
