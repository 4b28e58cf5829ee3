/*
 * Fires kit bullets and the bullet camera's bullet at single body parts and checks what reaches
 * the character behind them. A test builds a character with one hit part, then calls OnHit or
 * on_trigger_enter directly, or lets physics deliver the contact. Results are read from the
 * DamageReceiver on the character's root, from per-class flags in the app statics, and from
 * spawned clones counted by name. Because flags and clones belong to the app, tests that loop over
 * several cases make a new app for each one.
 */
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"
#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/HitPartReceiver.h"
#include "game/mission/shot/Hit_Body.h"
#include "game/mission/shot/Hit_Body1.h"
#include "game/mission/shot/Hit_Head.h"
#include "game/mission/shot/KitProjectile.h"
#include "game/mission/shot/damage_manager_1.h"
#include "game/mission/shot/damage_manager_2.h"
#include "game/mission/shot/hit_body_1.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Body1 and body_1 are separate parts: the first puts Hit_Body1 on a damage_manager_2 character,
// the second puts hit_body_1 on a damage_manager_1 character.
enum class Part { Body, Head, Body1, body_1 };

// The defaulted comparison lets one EXPECT_EQ prove both that the right flag is set and that the
// other three are clear.
struct Statics {
  bool body = false, head = false, body1 = false, body_1 = false;
  bool operator==(const Statics&) const = default;
};

class HitPartReceiverTest : public DamageScene {
 protected:
  // A character of the receiver's kind with one collider carrying the hit part.
  HitPartReceiver& part(Part kind, int hp = 100) {
    GameObject* root = nullptr;
    switch (kind) {
      case Part::Body:
      case Part::Head:
        root = &character<DamageManager>("Person").game_object();
        break;
      case Part::Body1:
        root = &character<damage_manager_2>("Person").game_object();
        break;
      case Part::body_1:
        root = &character<damage_manager_1>("Person").game_object();
        break;
    }
    root->get_component<DamageReceiver>()->hp = hp;
    // Order matters: the tests expect a plain body kill to spawn the first entry, dead_a, and a
    // kit bullet's head kill to spawn the third, dead_head.
    root->get_component<DamageReceiver>()->deadbody = {
        {"templates/dead_a"}, {"templates/dead_b"}, {"templates/dead_head"}};
    GameObject& bone = *root->find(kind == Part::Head ? "Hips/Spine/Head" : "Hips");
    HitPartReceiver* r = nullptr;
    if (kind == Part::Head) {
      bone.add_component<BoxCollider>();
      r = &bone.add_component<Hit_Head>();
    } else {
      bone.add_component<CapsuleCollider>();
      if (kind == Part::Body) r = &bone.add_component<Hit_Body>();
      if (kind == Part::Body1) r = &bone.add_component<Hit_Body1>();
      if (kind == Part::body_1) r = &bone.add_component<hit_body_1>();
    }
    // Linked before any step runs, so the part can find its DamageReceiver through RootObject once
    // frames start.
    r->RootObject = root;
    return *r;
  }
  // Goes up the scene hierarchy instead of through RootObject, so checks don't depend on the link
  // being tested.
  DamageReceiver& receiver_of(HitPartReceiver& r) {
    return *r.game_object().root()->get_component<DamageReceiver>();
  }
  // The bullet faces +z, so one placed at negative z points towards a part near the origin.
  KitProjectile& projectile(Vec3 from, int damage) {
    GameObject& b = app().create_object("kit bullet");
    b.set_position(from);
    b.look_at(from + Vec3{0, 0, 1});
    auto& p = b.add_component<KitProjectile>();
    p.damage = damage;
    p.hit_sound = {"templates/thud"};
    p.hit_effect = {"templates/spark"};
    return p;
  }
  // Hand-made hit for calling OnHit without physics; the normal points back to -z, where the
  // bullets come from.
  RaycastHit hit_on(HitPartReceiver& r, Vec3 point) {
    RaycastHit h;
    h.collider = r.game_object().get_component<Collider>();
    h.point = point;
    h.normal = {0, 0, -1};
    return h;
  }
  // The order must match the fields of Statics: body, head, body1, body_1.
  Statics flags() {
    return {app().statics<Hit_BodyStatics>().body_shot, app().statics<Hit_HeadStatics>().head_shot,
            app().statics<Hit_Body1Statics>().body_shot, app().statics<hit_body_1Statics>().body_shot};
  }
  // An object tagged "Bullet" with a trigger, as the bullet camera's bullet.
  Collider& camera_bullet() {
    GameObject& b = app().create_object("my_Bullet(Clone)");
    b.set_tag(std::string(tags::Bullet));
    auto& s = b.add_component<SphereCollider>();
    s.is_trigger = true;
    return s;
  }
};

struct OnHitCase {
  const char* name;
  Part part;
  int damage;
  float mult;  // 0: the class's default
  int expected;
  Statics flags;
};

// Starting from 100 hp, 30 damage to the head costs 90 and leaves 10, while 25 at a multiplier of
// 1.5 gives 37.5, cut to 37, and leaves 63.
TEST_F(HitPartReceiverTest, KitBulletDamageByPartAndTheClassFlagItSets) {
  const OnHitCase cases[] = {
      {"body", Part::Body, 30, 0, 30, {true, false, false, false}},
      {"head triples", Part::Head, 30, 0, 90, {false, true, false, false}},
      {"twin 2", Part::Body1, 30, 0, 30, {false, false, true, false}},
      {"twin 1", Part::body_1, 30, 0, 30, {false, false, false, true}},
      {"multiplier truncates", Part::Body, 25, 1.5f, 37, {true, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    make_app(1);
    HitPartReceiver& r = part(c.part);
    if (c.mult > 0) r.DamageMult = c.mult;
    KitProjectile& bullet = projectile({0, 1, -20}, c.damage);
    r.OnHit(hit_on(r, {0, 1, 0}), bullet);
    EXPECT_EQ(receiver_of(r).hp, 100 - c.expected);
    // The bullet has not moved since it was placed at z = -20 and the hit point is at z = 0, hence
    // a distance of 20.
    EXPECT_NEAR(receiver_of(r).distancedamage, 20, 1e-4);
    EXPECT_EQ(flags(), c.flags);
    EXPECT_EQ(count_named("thud(Clone)"), 1u);
    EXPECT_EQ(count_named("spark(Clone)"), 1u);
  }
}

// 60 damage is more than the 50 hp, so either part kills. The dead body is expected as soon as
// OnHit returns, with no step in between.
TEST_F(HitPartReceiverTest, AKillingKitBulletUsesThePartsDeadBody) {
  for (Part p : {Part::Head, Part::Body}) {
    make_app(1);
    HitPartReceiver& r = part(p, 50);
    r.OnHit(hit_on(r, {0, 1, 0}), projectile({0, 1, -5}, 60));
    EXPECT_EQ(count_named("dead_head(Clone)"), p == Part::Head ? 1u : 0u);
    EXPECT_EQ(count_named("dead_a(Clone)"), p == Part::Body ? 1u : 0u);
  }
}

// The crate has neither a RootObject nor a DamageReceiver, so the class flag must stay clear while
// sound and spark still appear.
TEST_F(HitPartReceiverTest, WithoutADamageReceiverOnlyTheImpactShows) {
  GameObject& crate = app().create_object("Crate");
  crate.add_component<CapsuleCollider>();
  auto& r = crate.add_component<Hit_Body>();
  step();
  r.OnHit(hit_on(r, {0, 0, 0}), projectile({0, 0, -5}, 60));
  EXPECT_FALSE(app().statics<Hit_BodyStatics>().body_shot);
  EXPECT_EQ(count_named("thud(Clone)"), 1u);
  EXPECT_EQ(count_named("spark(Clone)"), 1u);
}

TEST_F(HitPartReceiverTest, TheDamageReceiverIsFoundOnTheRootObjectBeforeTheFirstFrame) {
  HitPartReceiver& r = part(Part::Head);
  step();
  EXPECT_EQ(static_cast<Hit_Head&>(r).damageManage.get(), &receiver_of(r));
}

TEST_F(HitPartReceiverTest, TheCameraBulletKillsAPersonOnceWithThePlainDeadBody) {
  for (Part p : {Part::Body, Part::Head}) {
    make_app(1);
    HitPartReceiver& r = part(p, 100);
    Collider& bullet = camera_bullet();
    r.on_trigger_enter(bullet);
    // The second entry comes before any step; a single dead_a afterwards shows that the first
    // entry already used up the kill.
    r.on_trigger_enter(bullet);
    EXPECT_TRUE(r.temp);
    step(2);
    EXPECT_EQ(count_named("dead_a(Clone)"), 1u);
    // Even the head leaves dead_a here, unlike a kit bullet's head kill, which leaves dead_head.
    EXPECT_EQ(count_named("dead_b(Clone)") + count_named("dead_head(Clone)"), 0u);
    EXPECT_EQ(count_named("Person"), 0u);
    EXPECT_EQ(flags(),
              (p == Part::Body ? Statics{true, false, false, false} : Statics{false, true, false, false}));
  }
}

// Two separate reasons to ignore a trigger: the part's class for the twins, and the missing Bullet
// tag for the stone.
TEST_F(HitPartReceiverTest, TheTwinsPartsAndOtherTagsIgnoreTheCameraBullet) {
  for (Part p : {Part::Body1, Part::body_1}) {
    make_app(1);
    HitPartReceiver& r = part(p);
    r.on_trigger_enter(camera_bullet());
    step();
    EXPECT_EQ(receiver_of(r).hp, 100);
    EXPECT_EQ(count_named("Person"), 1u);
    EXPECT_EQ(flags(), Statics{});
  }
  make_app(1);
  HitPartReceiver& r = part(Part::Body);
  GameObject& stone = app().create_object("Stone");
  r.on_trigger_enter(stone.add_component<SphereCollider>());
  step();
  EXPECT_FALSE(r.temp);
  EXPECT_EQ(count_named("Person"), 1u);
}

TEST_F(HitPartReceiverTest, TheCameraBulletReachesTheReceiverThroughPhysics) {
  HitPartReceiver& r = part(Part::Body);
  Collider& bullet = camera_bullet();
  bullet.game_object().set_position({0, 1, -3});
  step();
  // At 0.2 per step, 30 steps carry the bullet from z = -3 to z = 3, right through the body; the
  // loop ends early once the dead body appears.
  for (int i = 0; i < 30 && count_named("dead_a(Clone)") == 0; ++i) {
    bullet.game_object().translate({0, 0, 0.2f}, true);
    step();
  }
  EXPECT_TRUE(r.temp);
  EXPECT_EQ(count_named("dead_a(Clone)"), 1u);
}

TEST_F(HitPartReceiverTest, AKitBulletFliesIntoTheBodyAndHandsOverItsDamage) {
  HitPartReceiver& r = part(Part::Body);
  step();
  KitProjectile& bullet = projectile({0, 1, -30}, 40);
  bullet.speed = 100;
  // The bullet is destroyed on impact, so the plain reference must not be used after the steps;
  // the Ref turns empty instead.
  Ref<GameObject> b = &bullet.game_object();
  step(30);
  EXPECT_FALSE(b);
  EXPECT_EQ(receiver_of(r).hp, 60);
  // Slightly under the 30 units to the body's centre line, as the bullet meets the collider's
  // surface first.
  EXPECT_NEAR(receiver_of(r).distancedamage, 29.5f, 0.6f);
  EXPECT_TRUE(app().statics<Hit_BodyStatics>().body_shot);
}

}  // namespace
}  // namespace game::testing
