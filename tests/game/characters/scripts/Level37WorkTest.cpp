// The running target of mission 37: twenty seconds in, the four named runners still there break
// into a run and the others stay as they are.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level37Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

class Level37WorkTest : public ScriptScene {};

TEST_F(Level37WorkTest, TwentySecondsInTheFourRunnersStillThereRun) {
  Person funky = person("Funky Boy"), black_short = person("Black Shirt Short"),
         beard = person("White Beared"), coat = person("Female With Coat"), zorvane = person("Zorvane"),
         glasses = person("White Glasses");
  auto& s = app().create_object("script").add_component<Level37Work>();
  s.FunkyBoy = funky.obj;
  s.BlackShirtShort = black_short.obj;
  s.WhiteBeared = beard.obj;
  s.FemaleWithCoat = coat.obj;
  s.Zorvane = zorvane.obj;
  s.WhiteGlasses = glasses.obj;
  run_until(5);
  kill(beard);
  kill(zorvane);
  run_until(Level37Work::kRunDelay - 0.05);
  EXPECT_FALSE(funky.ai->run);
  EXPECT_FALSE(s.Flag1) << "Zorvane is gone";
  EXPECT_TRUE(s.Flag2);
  run_until(Level37Work::kRunDelay + 0.05);
  for (const Person* p : {&funky, &black_short, &coat}) EXPECT_TRUE(p->ai->run) << p->obj->name();
  EXPECT_FALSE(glasses.ai->run) << "not one of the runners";
  EXPECT_TRUE(errors.empty()) << "a runner who is gone is skipped";
}

}  // namespace
}  // namespace game::testing
