/*
 * Drops a crate onto a table and checks that the first contact makes its body kinematic and
 * disables its collider.
 */
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/mission/shot/RemoveRigidBody.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class RemoveRigidBodyTest : public DamageScene {};

TEST_F(RemoveRigidBodyTest, APropSettlesOnItsFirstCollision) {
  GameObject& prop = app().create_object("Crate");
  prop.set_position({0, 3, 0});
  auto& body = prop.add_component<Rigidbody>();
  auto& capsule = prop.add_component<CapsuleCollider>();
  prop.add_component<RemoveRigidBody>();
  GameObject& table = app().create_object("Table");
  table.add_component<BoxCollider>().size = {10, 1, 10};
  // The fall takes several steps, so the loop waits for the contact, and the limit of 120 keeps a
  // failure from hanging.
  for (int i = 0; i < 120 && !body.is_kinematic; ++i) step();
  EXPECT_TRUE(body.is_kinematic);
  EXPECT_FALSE(capsule.enabled());
}

}  // namespace
}  // namespace game::testing
