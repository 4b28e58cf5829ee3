/*
 * Checks how a character dies: a hit lowers its hit points and records the distance, and death
 * puts a ragdoll in its place, pays the score and removes the living body. A hit that names a
 * variant leads straight to that ragdoll, while hit points found at zero on a later frame lead to
 * a random one. The list order of the variants matters, since the index selects the ragdoll and
 * decides the score. Tests hold bodies through Ref, which turns false once the object is gone.
 */
#include <set>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/ScoreKeeper.h"
#include "game/mission/shot/damage_manager_1.h"
#include "game/mission/shot/damage_manager_2.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Positions are significant: index 2 is the head-shot variant, and moving it would change which
// kills pay extra.
const std::vector<TemplateRef> kVariants = {
    {"templates/dead_a"}, {"templates/dead_b"}, {"templates/dead_head"}};

class DamageManagerTest : public DamageScene {};

TEST_F(DamageManagerTest, KillingHitSpawnsTheChosenVariantPosedLikeTheLivingBody) {
  auto& dm = character("Criminal 1", {3, 0, 7}, Quat::euler(0, 45, 0));
  dm.deadbody = kVariants;
  GameObject& body = dm.game_object();
  GameObject* spine = body.find("Hips/Spine");
  // A pose the template does not have, so only a copy by name can produce it.
  spine->set_local_rotation(Quat::euler(-30, 15, 0));
  step();

  // No frame runs between this call and the checks, so the ragdoll has to appear within the call.
  dm.ApplyDamage(150, {0, 0, 1}, 42.0f, DamageReceiver::kHeadShotBody);

  ASSERT_EQ(count_named("dead_head(Clone)"), 1u);
  EXPECT_EQ(count_named("dead_a(Clone)") + count_named("dead_b(Clone)"), 0u);
  GameObject* copy = app().find("dead_head(Clone)");
  expect_near(copy->position(), body.position());
  expect_same_rotation(copy->rotation(), body.rotation());
  for (const char* bone : {"Hips", "Hips/Spine", "Hips/Spine/Head"}) {
    SCOPED_TRACE(bone);
    expect_near(copy->find(bone)->position(), body.find(bone)->position());
    expect_same_rotation(copy->find(bone)->rotation(), body.find(bone)->rotation());
  }
  // A part the living body has no counterpart for keeps the template's own pose.
  expect_near(copy->find("Cloth")->local_position(), {5, 5, 5});
  EXPECT_EQ(dm.distancedamage, 42.0f);
}

TEST_F(DamageManagerTest, LivingBodyGoesAtOnceAndTheRagdollAfter200Seconds) {
  auto& dm = character("Criminal 1");
  dm.deadbody = kVariants;
  // Taken before the death, because dm goes away with the body and must not be used afterwards.
  Ref<GameObject> body = &dm.game_object();
  dm.Die(0);
  Ref<GameObject> copy = app().find("dead_a(Clone)");
  ASSERT_TRUE(copy);
  step();
  EXPECT_FALSE(body);
  // Long frames of 1/3 s keep the number of steps low over 200 s.
  run_game_time(199, 1.0 / 3);
  EXPECT_TRUE(copy);
  run_game_time(1.1, 1.0 / 3);
  EXPECT_FALSE(copy);
}

// What differs between the kinds of damage component; both times are seconds counted from the
// death.
struct TwinCase {
  const char* cls;
  float dead_body_lifetime;
  float character_removal;
  bool hidden_at_once;
};

class DamageTwinTest : public DamageScene, public ::testing::WithParamInterface<TwinCase> {
 protected:
  // Turns the class name of the case into a component, with DamageManager for any name not matched
  // above it.
  DamageReceiver& make(const std::string& name) {
    std::string cls = GetParam().cls;
    if (cls == "damage_manager_2") return character<damage_manager_2>(name);
    if (cls == "damage_manager_1") return character<damage_manager_1>(name);
    return character<DamageManager>(name);
  }
};

TEST_P(DamageTwinTest, RemovalTimesAndHidingDifferByKind) {
  const TwinCase& c = GetParam();
  DamageReceiver& dm = make("Target");
  dm.deadbody = {{"templates/dead_a"}};
  Ref<GameObject> body = &dm.game_object();
  double died = app().clock().time;
  dm.Die(0);
  Ref<GameObject> copy = app().find("dead_a(Clone)");
  ASSERT_TRUE(copy);
  EXPECT_EQ(!body->active_self(), c.hidden_at_once);
  // For DamageManager the delay of 0.001 s is shorter than the 0.05 s margin, so there is no
  // moment before the removal to check.
  if (c.character_removal > 0.1f) {
    run_until(died + c.character_removal - 0.05);
    EXPECT_TRUE(body);
  }
  run_until(died + c.character_removal + 0.05);
  EXPECT_FALSE(body);
  // The half-second margins are wider than a frame of 1/3 s, so frame rounding cannot tip either
  // check.
  run_until(died + c.dead_body_lifetime - 0.5, 1.0 / 3);
  EXPECT_TRUE(copy);
  run_until(died + c.dead_body_lifetime + 0.5, 1.0 / 3);
  EXPECT_FALSE(copy);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamageTwinTest,
                         ::testing::Values(TwinCase{"DamageManager", 200, 0.001f, false},
                                           TwinCase{"damage_manager_2", 15, 1, true},
                                           TwinCase{"damage_manager_1", 15, 1, true}),
                         [](const auto& info) { return std::string(info.param.cls); });

TEST_F(DamageManagerTest, HitPointsAtZeroKillOnTheNextFrameWithARandomVariant) {
  std::set<std::string> chosen;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    // Each seed gets a fresh app, so one round's bodies and random state do not carry into the
    // next.
    make_app(seed);
    auto& dm = character("Criminal 1");
    dm.deadbody = kVariants;
    dm.hp = 150;
    // No variant is named, so the hit only lowers the hit points, 150 - 201 = -51, and the death
    // waits for the next frame.
    dm.ApplyDamage(201, {}, 10);
    EXPECT_EQ(dm.hp, -51);
    EXPECT_EQ(count_named("dead_a(Clone)") + count_named("dead_b(Clone)") + count_named("dead_head(Clone)"),
              0u);
    step();
    size_t bodies = 0;
    for (const char* v : {"dead_a(Clone)", "dead_b(Clone)", "dead_head(Clone)"}) {
      if (count_named(v)) chosen.insert(v);
      bodies += count_named(v);
    }
    EXPECT_EQ(bodies, 1u) << "seed " << seed;
  }
  // The pick is random, not the head-shot variant.
  EXPECT_GT(chosen.size(), 1u);
}

TEST_F(DamageManagerTest, ACharacterDiesOnceWhateverReachesItBeforeItIsGone) {
  auto& dm = character("Criminal 1");
  dm.deadbody = kVariants;
  // The first death settles the variant, here index 1. The later call with index 0 and the further
  // loss of hit points must not add a second body.
  dm.ApplyDamage(100, {}, 5, 1);
  dm.Die(0);
  dm.hp -= 100;
  step(3);
  EXPECT_EQ(count_named("dead_b(Clone)"), 1u);
  EXPECT_EQ(count_named("dead_a(Clone)") + count_named("dead_head(Clone)"), 0u);
}

TEST_F(DamageManagerTest, DamageOnADeadCharacterIsIgnored) {
  auto& dm = character("Criminal 1");
  // Set by hand with no frame after it, so the character is still present when the hit arrives,
  // and even the recorded distance must stay at 3.
  dm.hp = 0;
  dm.distancedamage = 3;
  dm.ApplyDamage(50, {}, 99);
  EXPECT_EQ(dm.hp, 0);
  EXPECT_EQ(dm.distancedamage, 3);
}

TEST_F(DamageManagerTest, WithoutAUsableVariantTheCharacterIsRemovedAndStillScores) {
  // Three ways to have no variant: 0 stands for a round with an empty list, 5 is past the end of
  // three entries and -1 lies before the first.
  for (int suffix : {0, 5, -1}) {
    SCOPED_TRACE(suffix);
    make_app(1);
    auto& keeper = app().create_object("Score").add_component<ScoreKeeper>();
    auto& dm = character("Criminal 1");
    if (suffix != 0) dm.deadbody = kVariants;
    Ref<GameObject> body = &dm.game_object();
    dm.ApplyDamage(100, {}, 8, suffix);
    step();
    EXPECT_FALSE(body);
    EXPECT_EQ(app().find_all_named("dead_a(Clone)").size() + app().find_all_named("dead_head(Clone)").size(),
              0u);
    // Score and distance are paid although no ragdoll appeared.
    EXPECT_EQ(keeper.score, 10);
    EXPECT_EQ(keeper.last_distance, 8);
  }
}

TEST_F(DamageManagerTest, TheHeadShotVariantIsWorthFiveTimesTheScore) {
  struct Case {
    int index;
    int score;
    int paid;
  };
  // Index 2 multiplies by five, 7 * 5 = 35, while indexes 0 and 1 pay the plain score.
  for (Case c : {Case{2, 10, 50}, Case{0, 10, 10}, Case{1, 7, 7}, Case{2, 7, 35}}) {
    SCOPED_TRACE(c.index);
    make_app(1);
    auto& keeper = app().create_object("Score").add_component<ScoreKeeper>();
    auto& dm = character("Criminal 1");
    dm.deadbody = kVariants;
    dm.Score = c.score;
    dm.Die(c.index);
    EXPECT_EQ(keeper.score, c.paid);
    // The factor applies to points only; a head shot is still one kill.
    EXPECT_EQ(keeper.kills, 1);
  }
}

TEST_F(DamageManagerTest, FlagIsSetBeforeTheFirstFrame) {
  auto& dm = character("Criminal 1");
  EXPECT_FALSE(dm.flag);
  step();
  EXPECT_TRUE(dm.flag);
}

}  // namespace
}  // namespace game::testing
