// The prisoners' assassins of mission 30: three waves after four are left (1 s, then 2 s, then
// 5 s), and everyone halts once the last one fell.
#include <array>

#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level30Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Puts ten assassins and the script under test into a fresh scene, then drives the enemy counter
// and the scene clock by hand. The constructor builds the scene and wires the script's slots, and
// running() sums up who has been told to run. The tests change TotalEnemies, let time pass and
// compare those sums or the agents' speeds.
class Level30WorkTest : public ScriptScene {
 protected:
  Level30WorkTest() {
    build();
    // Five is one above the count that starts the waves, so arming alone sends nobody out.
    counter->TotalEnemies = 5;
    script = &app().create_object("script").add_component<Level30Work>();
    Level30Work& s = *script;
    // The order of the slots is the order of the waves: entries 0-3 go first, 4-6 second, 7-9
    // last. Whites and blacks are mixed, so sorting this list would break running().
    eng::Ref<eng::GameObject>* slots[] = {
        &s.WhiteAssasin1, &s.WhiteAssasin2, &s.BlackAssasin1, &s.BlackAssasin2, &s.WhiteAssasin3,
        &s.WhiteAssasin4, &s.WhiteAssasin5, &s.BlackAssasin3, &s.BlackAssasin4, &s.BlackAssasin5};
    for (size_t i = 0; i < assassins.size(); ++i) {
      assassins[i] = person("Assassin " + std::to_string(i + 1), {float(i), 0, 0});
      *slots[i] = assassins[i].obj;
    }
  }

  // How many of each wave run: the first four, the next three, the last three.
  std::array<int, 3> running() {
    std::array<int, 3> out{};
    // An index picks its wave: 3 counts in out[0], 5 in out[1], 8 in out[2].
    for (size_t i = 0; i < assassins.size(); ++i)
      if (assassins[i].ai->run) ++out[i < 4 ? 0 : i < 7 ? 1 : 2];
    return out;
  }

  Level30Work* script = nullptr;
  std::array<Person, 10> assassins;
};

TEST_F(Level30WorkTest, FourLeftSendsTheAssassinsOutInThreeWaves) {
  // Armed with five left, so the drop to four is what starts the clock at t0.
  run_until(Level30Work::kArmDelay + 0.1);
  counter->TotalEnemies = 4;
  step();
  const double t0 = now();
  struct Sample {
    double after;
    std::array<int, 3> running;
  };
  // The delays add up: 1 s, 1 + 2 = 3 s, 3 + 5 = 8 s. Each is sampled 0.05 s before and after.
  for (Sample smp : {Sample{0.95, {0, 0, 0}}, Sample{1.05, {4, 0, 0}}, Sample{2.95, {4, 0, 0}},
                     Sample{3.05, {4, 3, 0}}, Sample{7.95, {4, 3, 0}}, Sample{8.05, {4, 3, 3}}}) {
    run_until(t0 + smp.after);
    EXPECT_EQ(running(), smp.running) << smp.after << " s after four were left";
  }
}

TEST_F(Level30WorkTest, NothingBeforeItIsArmedOrWhileFiveAreLeft) {
  counter->TotalEnemies = 4;
  run_until(Level30Work::kArmDelay - 0.05);
  EXPECT_FALSE(script->flag);
  // Five are back before the script arms, so the earlier four must leave no trace.
  counter->TotalEnemies = 5;
  run_until(12);
  EXPECT_EQ(running(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Level30WorkTest, TheLastOneDownHaltsThoseStillStanding) {
  run_until(Level30Work::kArmDelay + 0.1);
  // The speed is set by hand because no wave has gone out, and a halt shows only on someone
  // moving.
  for (Person& a : assassins) a.agent->speed = Behaviour_AI::kRunSpeed;
  kill(assassins[0]);
  counter->TotalEnemies = 0;
  step();
  const double t0 = now();
  // Each one stops 4 s after the order.
  run_until(t0 + Level30Work::kStopDelay + Behaviour_AI::kHaltDelay - 0.1);
  EXPECT_FLOAT_EQ(assassins[1].agent->speed, Behaviour_AI::kRunSpeed);
  run_until(t0 + Level30Work::kStopDelay + Behaviour_AI::kHaltDelay + 0.1);
  // Starts at 1 because assassin 0 was killed above.
  for (size_t i = 1; i < assassins.size(); ++i) EXPECT_FLOAT_EQ(assassins[i].agent->speed, 0) << i;
}

}  // namespace
}  // namespace game::testing
