// The wanderer: it stays on the ground it stands on, roams or rests by turns, and knows when nothing
// is under it.
#include <memory>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/walkers/Enemy_1.h"
#include "tests/TestOptions.h"

namespace {

using namespace eng;
using game::Enemy_1;

// Sets a wanderer with a character controller on a wide floor and checks that it roams, rests and
// falls as the ground allows. The constructor builds and awakens both objects, run_for() steps
// whole frames, and the tests read the wanderer's position and its public state through the kept
// pointers. Each test makes its own Ground, so nothing carries over.
struct Ground {
  Ground()
      : app(testing_support::options_with(
            {&eng::register_physics_classes, &game::register_walkers_classes})) {
    app.begin_build();
    GameObject& floor = app.create_object("Floor");
    floor.set_position({0, -0.5f, 0});
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the level the height checks
    // rely on.
    floor.add_component<BoxCollider>().size = {1000, 1, 1000};
    GameObject& o = app.create_object("Wanderer");
    o.set_position({0, 1.2f, 0});
    cc = &o.add_component<CharacterController>();
    w = &o.add_component<Enemy_1>();
    app.end_build();
    app.awaken(floor);
    app.awaken(o);
  }
  void run_for(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) app.step(1.0 / 60);
  }
  App app;
  CharacterController* cc = nullptr;
  Enemy_1* w = nullptr;
};

TEST(Enemy_1, RoamsAboutOnTheGroundWithoutFallingThrough) {
  Ground g;
  EXPECT_EQ(g.w->Myself.get(), &g.w->game_object());
  // 1200 frames, to give the wanderer time for several changes of mind before its limits are
  // checked.
  g.run_for(20);
  const Vec3 at = g.w->game_object().position();
  EXPECT_GT(at.y, -0.1f);
  EXPECT_LT(at.y, 2.0f);
  EXPECT_TRUE(g.w->isGrounded);
  EXPECT_GE(g.w->timethink, 0);
  EXPECT_LT(g.w->timethink, 500);
  EXPECT_TRUE(g.w->targetPosition.x >= -200 && g.w->targetPosition.x < 200);
}

TEST(Enemy_1, RestingItStandsStill) {
  Ground g;
  g.run_for(0.5);
  g.w->state = 1;
  // Well above the 500 that its own values stay under, so the rest does not run out within the 1.5
  // s that follow.
  g.w->timethink = 1000;
  // Lets the last of the earlier movement die away before the first position is taken.
  g.run_for(0.5);
  const Vec3 before = g.w->game_object().position();
  g.run_for(1);
  const Vec3 after = g.w->game_object().position();
  EXPECT_NEAR(after.x, before.x, 1e-3);
  EXPECT_NEAR(after.z, before.z, 1e-3);
}

TEST(Enemy_1, OffTheGroundItFallsAndWithoutAColliderItIsNeverGrounded) {
  Ground g;
  // Over a gap: no floor, and the world's own ground plane off.
  g.app.find("Floor")->set_position({5000, -0.5f, 0});
  // Both supports have to go: with the floor moved away, this plane would still catch the
  // wanderer.
  g.app.system<PhysicsWorld>().ground_enabled = false;
  g.run_for(0.5);
  EXPECT_FALSE(g.w->isGrounded);
  EXPECT_LT(g.w->fallvelocity, -20);
  EXPECT_LT(g.w->game_object().position().y, 0);

  // No physics classes are registered here and the object has no collider, so the ground check
  // must answer false by itself, without failing.
  App bare(testing_support::options_with({&game::register_walkers_classes}));
  GameObject& o = bare.create_object("No Body");
  EXPECT_FALSE(o.add_component<Enemy_1>().GroundChecking());
}

}  // namespace
