/*
 * Sets off a barrel among damageable characters and checks who loses hit points, and that two
 * calls make one blast. Each test places a barrel and its characters, runs a step, calls explode()
 * directly and reads the hit points at once. Dying is a later stage: a character at zero is
 * replaced by its dead body only after further steps, so damage and deaths are checked separately.
 */
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/mission/shot/BreakableBarrel.h"
#include "game/mission/shot/explosive_barrel.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class explosive_barrelTest : public DamageScene {
 protected:
  explosive_barrel& barrel(Vec3 pos) {
    GameObject& b = app().create_object("Barrel");
    b.set_position(pos);
    b.set_tag("barrel");
    b.add_component<CapsuleCollider>();
    // The name and the parent both matter: the break test looks this child up as "Model" under the
    // barrel and expects it hidden.
    app().create_object("Model", &b);
    auto& kit = b.add_component<BreakableBarrel>();
    kit.explosion = {"templates/blast"};
    return b.add_component<explosive_barrel>();
  }
  // A damageable character whose own collider sits on the object with the receiver.
  DamageManager& person(const std::string& name, Vec3 pos, const char* tag) {
    auto& dm = character(name, pos);
    dm.game_object().set_tag(tag);
    auto& c = dm.game_object().add_component<CapsuleCollider>();
    c.center = {0, 1, 0};
    dm.deadbody = {{"templates/dead_a"}};
    return dm;
  }
};

TEST_F(explosive_barrelTest, EveryDamageableCharacterWithinTheRadiusLoses100) {
  explosive_barrel& b = barrel({0, 0, 0});
  DamageManager& target = person("Target", {3, 0, 0}, "floor");
  // At 4.2 units this character is hit and at 9 the next one is not, which brackets the blast
  // radius.
  DamageManager& innocent = person("Innocent", {0, 0, 4.2f}, "floor1");
  DamageManager& far = person("Far", {9, 0, 0}, "floor");
  DamageManager& tough = person("Tough", {-2, 0, 0}, "Criminal");
  tough.hp = 250;
  step();

  b.explode();

  EXPECT_EQ(target.hp, 0);
  EXPECT_EQ(innocent.hp, 0);
  EXPECT_EQ(tough.hp, 150);
  EXPECT_EQ(far.hp, 100);
  EXPECT_TRUE(logged("explode"));
  // The deaths come from the characters' own check on their next frame.
  EXPECT_EQ(count_named("dead_a(Clone)"), 0u);
  step(2);
  EXPECT_EQ(count_named("dead_a(Clone)"), 2u);
  EXPECT_EQ(count_named("Target") + count_named("Innocent"), 0u);
}

TEST_F(explosive_barrelTest, TheBarrelBreaksOnceAndBlowsOnce) {
  explosive_barrel& b = barrel({0, 0, 0});
  DamageManager& near = person("Near", {2, 0, 0}, "Criminal");
  // One blast leaves 300; a second one would leave 200.
  near.hp = 400;
  step();
  b.explode();
  b.explode();
  EXPECT_EQ(near.hp, 300);
  EXPECT_EQ(count_named("blast(Clone)"), 1u);
  auto* kit = b.get_component<BreakableBarrel>();
  EXPECT_TRUE(kit->broken);
  EXPECT_FALSE(b.get_component<Collider>()->enabled());
  EXPECT_FALSE(b.game_object().find("Model")->active_self());
}

TEST_F(explosive_barrelTest, ACharacterWithSeveralCollidersOnItsObjectTakesOneBlast) {
  explosive_barrel& b = barrel({0, 0, 0});
  DamageManager& big = person("Big", {1, 0, 0}, "Criminal");
  big.hp = 300;
  // With two colliders on one object, damage counted per collider would leave 100 instead of 200.
  big.game_object().add_component<BoxCollider>();
  step();
  b.explode();
  EXPECT_EQ(big.hp, 200);
}

}  // namespace
}  // namespace game::testing
