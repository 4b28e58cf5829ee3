// The conversation stop of mission 26: the man stops and talks when the "Stop Cube" reaches him,
// once, and nothing else stops him.
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/setpieces/StopManForLevel26.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Checks a component that ends a man's walk when a trigger cube of the right name meets his
// sensor. The fixture sets him walking by hand, so that a stop is visible in his AI, animator and
// agent alike. Each test adds one cube ahead of him, then walk_into_cube() moves him into it and
// the test reads what changed.
class StopManForLevel26Test : public ScriptScene {
 protected:
  StopManForLevel26Test() {
    register_setpieces_classes(registry());
    man = person("Partner", {0, 0, 0});
    man.ai->walk = true;
    man.anim->set_bool("Walk", true);
    man.agent->speed = 1.5f;
    eng::GameObject& sensor = app().create_object("Stop Sensor", man.obj);
    auto& volume = sensor.add_component<eng::SphereCollider>();
    volume.is_trigger = true;
    volume.radius = 0.35f;
    stop = &sensor.add_component<StopManForLevel26>();
  }

  eng::BoxCollider& cube(const std::string& name) {
    eng::GameObject& c = app().create_object(name);
    // The cube spans z 9 to 11, well clear of the 0.35 sensor at the origin, so nothing touches
    // before the man is moved.
    c.set_position({0, 0, 10});
    auto& box = c.add_component<eng::BoxCollider>();
    box.is_trigger = true;
    box.size = {2, 2, 2};
    return box;
  }

  void walk_into_cube() {
    // One frame with the volumes apart comes first, so that the move is seen as an entry.
    step();
    man.obj->set_position({0, 0, 10});
    step(2);
  }

  Person man;
  StopManForLevel26* stop = nullptr;
};

TEST_F(StopManForLevel26Test, TheStopCubeStopsHimToTalkAndIsSwitchedOff) {
  eng::BoxCollider& box = cube("Stop Cube");
  step();
  EXPECT_TRUE(stop->flag) << "set before the first frame";
  walk_into_cube();
  EXPECT_FALSE(stop->flag);
  EXPECT_FALSE(man.ai->walk);
  EXPECT_FALSE(man.anim->get_bool("Walk"));
  EXPECT_TRUE(man.anim->get_bool("Talking"));
  EXPECT_FLOAT_EQ(man.agent->speed, 0);
  EXPECT_FALSE(box.enabled()) << "the stop acts once";
}

TEST_F(StopManForLevel26Test, AnythingElseLetsHimWalkOn) {
  // The name begins with the whole of "Stop Cube", so matching on a prefix would fail here.
  eng::BoxCollider& box = cube("Stop Cube 2");
  walk_into_cube();
  EXPECT_TRUE(stop->flag);
  EXPECT_TRUE(man.ai->walk);
  EXPECT_FALSE(man.anim->get_bool("Talking"));
  EXPECT_TRUE(box.enabled());
}

}  // namespace
}  // namespace game::testing
