/*
 * Checks the tracer's speed, its lifetime and the trigger object that ends it early. The tests
 * hold a Ref beside the plain reference, because the Ref turns false once the tracer is destroyed.
 */
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/mission/cameras/MoveBullet.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class MoveBulletTest : public DamageScene {
 protected:
  GameObject& tracer() {
    GameObject& t = app().create_object("Bullets(Clone)");
    t.add_component<BoxCollider>().size = {0.1f, 0.1f, 0.1f};
    t.add_component<MoveBullet>();
    return t;
  }
};

TEST_F(MoveBulletTest, FliesFifteenUnitsASecondOfGameClockAndIsGoneAfterTwoAndAHalf) {
  GameObject& t = tracer();
  Ref<GameObject> handle = &t;
  // At half scale a tracer moved by real time would cover 30 units in this game second instead of
  // 15.
  app().clock().time_scale = 0.5f;
  run_game_time(1);
  EXPECT_NEAR(t.position().z, 15, 0.3f);
  run_game_time(1.4);
  EXPECT_TRUE(handle);
  run_game_time(0.2);
  EXPECT_FALSE(handle);
}

TEST_F(MoveBulletTest, EndsInTheFirstObjectNamedTrigger) {
  GameObject& wall = app().create_object("Wall");
  wall.set_position({0, 0, 3});
  wall.add_component<BoxCollider>().is_trigger = true;
  GameObject& trigger = app().create_object("Trigger");
  trigger.set_position({0, 0, 6});
  trigger.add_component<BoxCollider>().is_trigger = true;
  GameObject& t = tracer();
  Ref<GameObject> handle = &t;
  BoxCollider* box = t.get_component<BoxCollider>();
  // Reaching z = 4 takes the tracer past the wall at 3, a trigger with another name. The handle is
  // tested before t.position(), since t dangles once the object is gone.
  for (int i = 0; i < 30 && handle && t.position().z < 4; ++i) step();
  EXPECT_TRUE(handle);
  EXPECT_TRUE(box->enabled());
  for (int i = 0; i < 60 && handle; ++i) step();
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace game::testing
