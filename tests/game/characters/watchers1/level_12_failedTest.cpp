// The bomb and the bomber as hit receivers: a kit bullet's hit hands its damage to the bomber and
// decides the mission, and the bullet camera's bullet kills him through his body only.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/level_12_failed.h"
#include "game/characters/watchers1/level_12_failed1.h"
#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/KitProjectile.h"
#include "tests/game/characters/watchers1/FirstGenerationScene.h"

namespace game::testing {
namespace {

using namespace eng;

// The bomber is the root and owns the health; bomb and body are child spheres of radius 0.3, set 3
// units apart along x. A shot along z at one therefore passes well clear of the other.
struct ReceiverScene : FirstGenerationScene {
  ReceiverScene() {
    GameObject& b = make("bomber");
    health = &b.add_component<DamageManager>();
    bomb = &make("bomb", &b);
    bomb->set_local_position({0, 1, 0});
    bomb->add_component<SphereCollider>().radius = 0.3f;
    body = &make("body", &b);
    body->set_local_position({3, 1, 0});
    body->add_component<SphereCollider>().radius = 0.3f;
  }
  // A kit bullet fired from 20 units away at `part`; runs until it has struck.
  void shoot(GameObject& part, int damage) {
    GameObject& shot = make("kit bullet");
    shot.set_position(part.position() + Vec3{0, 0, -20});
    // Held as a Ref because the bullet can remove itself during a step, so the loop tests k before
    // calling spent(). The loop gives up after 30 frames without reporting a miss; a shot that
    // never lands shows up in the caller's checks.
    Ref<KitProjectile> k = &shot.add_component<KitProjectile>();
    k->damage = damage;
    // The spent bullet removes itself.
    for (int i = 0; i < 30 && k && !k->spent(); ++i) step();
    step();
  }
  // A Ref reads as false once the bomber is destroyed, which is how the tests see his death.
  Ref<DamageManager> health;
  GameObject* bomb = nullptr;
  GameObject* body = nullptr;
};

TEST(level_12_failedTest, AKitBulletOnTheBombLosesOnTheBomberWinsAndBothHurtHim) {
  struct Case {
    bool on_bomb;
    int damage;
    int hp_left;
    bool hit_bomb;
    const char* result;
  };
  // The bomb passes damage on as it is, the body three times over: from 100, a 20 on the bomb
  // leaves 80, a 20 on the body 40 and a 40 on the body -20. The -20 is never compared; its sign
  // selects the branch that expects him gone.
  for (Case c : {Case{true, 20, 80, true, "failed"}, Case{false, 20, 40, false, "complete"},
                 Case{false, 40, -20, false, "complete"}}) {
    SCOPED_TRACE(std::string(c.on_bomb ? "bomb " : "bomber ") + std::to_string(c.damage));
    ReceiverScene s;
    auto& on_bomb = s.bomb->add_component<level_12_failed>();
    auto& on_body = s.body->add_component<level_12_failed1>();
    on_bomb.damageManage = s.health;
    on_body.damageManage = s.health;
    // Set beforehand, so that the check after one step proves a reset and not merely a default of
    // false.
    level_12_failed::statics(s.app()).hit_bomb = true;
    s.step();
    EXPECT_FALSE(level_12_failed::statics(s.app()).hit_bomb);  // cleared before the first frame
    s.shoot(c.on_bomb ? *s.bomb : *s.body, c.damage);
    if (c.hp_left > 0) {
      ASSERT_TRUE(s.health);
      EXPECT_EQ(s.health->hp, c.hp_left);
    } else {
      EXPECT_FALSE(s.health) << "the bomber outlived the hit";
    }
    EXPECT_EQ(level_12_failed::statics(s.app()).hit_bomb, c.hit_bomb);
    EXPECT_EQ(s.result(), c.result);
  }
}

// damageManage stays unset, so the receiver has to find the bomber's health and keep it in the
// field: 100 - 3 * 10 = 70.
TEST(level_12_failedTest, WithoutAWiredReceiverTheRootsIsTaken) {
  ReceiverScene s;
  auto& on_body = s.body->add_component<level_12_failed1>();
  s.step();
  s.shoot(*s.body, 10);
  EXPECT_EQ(s.health->hp, 70);
  EXPECT_EQ(on_body.damageManage.get(), s.health.get());
}

TEST(level_12_failedTest, TheBulletCamerasBulletKillsThroughTheBodyNotThroughTheBomb) {
  for (bool through_body : {false, true}) {
    SCOPED_TRACE(through_body ? "body" : "bomb");
    ReceiverScene s;
    s.bomb->add_component<level_12_failed>().damageManage = s.health;
    s.body->add_component<level_12_failed1>().damageManage = s.health;
    s.step();
    GameObject& bullet = s.make("camera bullet");
    bullet.set_tag("Bullet");
    auto& tip = bullet.add_component<SphereCollider>();
    tip.radius = 0.1f;
    tip.is_trigger = true;
    GameObject& part = through_body ? *s.body : *s.bomb;
    // The bullet advances 0.5 a frame from 5 units away to the part's centre. The radii add up to
    // 0.4, so at i = 9 (0.5 away) the spheres are still apart and they first overlap at i = 10.
    // The part's position is thus last read before the hit that may destroy it.
    for (int i = 0; i <= 10; ++i) {
      bullet.set_position(part.position() + Vec3{0, 0, -5.0f + static_cast<float>(i) * 0.5f});
      s.step();
    }
    s.step(2);
    EXPECT_EQ(!s.health, through_body);
    // Unlike the kit bullet, this one leaves the mission's result alone, even when it kills.
    EXPECT_EQ(s.result(), "null");
  }
}

}  // namespace
}  // namespace game::testing
