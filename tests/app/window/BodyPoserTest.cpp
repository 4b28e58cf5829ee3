// People posed from their animator's state, wheels rolled by the distance their car covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameApp.h"  // the shipped dead bodies
#include "app/window/BodyPoser.h"
#include "engine/EngineClasses.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/Visual.h"
#include "engine/scene/GameObject.h"

namespace {

using app::BodyPoser;
using Motion = BodyPoser::Motion;
using Limb = BodyPoser::Limb;
using eng::Vec3;

TEST(BodyPoser, StateNamesChooseTheMotion) {
  struct Case {
    const char* state;
    Motion motion;
  };
  for (Case c : {Case{"Idle", Motion::Idle}, Case{"walk_slow", Motion::Walk}, Case{"Run", Motion::Run},
                 Case{"turn_run_0", Motion::Run}, Case{"nervous", Motion::Panic},
                 Case{"Panic", Motion::Panic}, Case{"Fire", Motion::Shoot}, Case{"shoot", Motion::Shoot},
                 Case{"Talk", Motion::Talk}, Case{"Die", Motion::Die}, Case{"dead", Motion::Die},
                 Case{"", Motion::Idle}, Case{"Wave", Motion::Idle}})
    EXPECT_EQ(BodyPoser::motion_for_state(c.state), c.motion) << c.state;
  EXPECT_EQ(BodyPoser::limb_for_part("arm_l"), Limb::ArmLeft);
  EXPECT_EQ(BodyPoser::limb_for_part("leg_r"), Limb::LegRight);
  EXPECT_EQ(BodyPoser::limb_for_part("head"), Limb::Head);
  EXPECT_EQ(BodyPoser::limb_for_part("torso"), Limb::Torso);
  EXPECT_EQ(BodyPoser::limb_for_part("hat_brim"), Limb::Head);
  EXPECT_EQ(BodyPoser::limb_for_part("gun"), Limb::Held);
  EXPECT_EQ(BodyPoser::limb_for_part("briefcase"), Limb::Held);
  EXPECT_EQ(BodyPoser::limb_for_part("wheel"), Limb::None);
  EXPECT_EQ(BodyPoser::limb_for_part("hand_l"), Limb::ArmLeft);
  EXPECT_EQ(BodyPoser::limb_for_part("foot_r"), Limb::LegRight);
  EXPECT_EQ(BodyPoser::limb_for_part("hair"), Limb::Head);
  EXPECT_EQ(BodyPoser::limb_for_part("torso_shoulders"), Limb::Torso);
  EXPECT_EQ(BodyPoser::limb_for_part("hips"), Limb::None);
}

TEST(BodyPoser, WalkingLegsSwingOppositeAndARunSwingsWider) {
  for (float t : {0.1f, 0.3f, 0.7f}) {
    float l = BodyPoser::limb_angle(Motion::Walk, Limb::LegLeft, t);
    float r = BodyPoser::limb_angle(Motion::Walk, Limb::LegRight, t);
    EXPECT_NEAR(l, -r, 1e-4);
  }
  float walk = 0, run = 0;
  for (int i = 0; i < 100; ++i) {
    walk = std::max(walk, std::fabs(BodyPoser::limb_angle(Motion::Walk, Limb::LegLeft, i * 0.01f)));
    run = std::max(run, std::fabs(BodyPoser::limb_angle(Motion::Run, Limb::LegLeft, i * 0.01f)));
  }
  EXPECT_GT(run, walk + 10);
  // Hands up in a panic: a hanging arm turned well past the horizontal.
  EXPECT_LT(BodyPoser::limb_angle(Motion::Panic, Limb::ArmRight, 0.2f), -120);
  EXPECT_EQ(BodyPoser::fall_angle(0), 0);
  EXPECT_EQ(BodyPoser::fall_angle(5), -90);
}

struct PersonScene {
  std::shared_ptr<eng::ClassRegistry> reg = std::make_shared<eng::ClassRegistry>();
  std::unique_ptr<eng::App> app;
  PersonScene() {
    eng::register_render_classes(*reg);
    eng::register_anim_classes(*reg);
    eng::AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<eng::App>(o);
  }
};

TEST(BodyPoser, ShootingArmPointsForwardAndTheDeadLieOnTheirBacks) {
  PersonScene s;
  eng::GameObject& root = s.app->create_object("Person");
  auto& anim = root.add_component<eng::Animator>();
  anim.default_state = "Shoot";
  eng::GameObject& arm = s.app->create_object("arm_r", &root);
  auto& v = arm.add_component<eng::Visual>();
  v.part = "arm_r";
  v.offset = {0.3f, 1.2f, 0};
  v.size = {0.1f, 0.6f, 0.1f};
  s.app->step(1.0 / 60);
  BodyPoser poser;
  eng::Mat4 m = poser.object_matrix(v, 0, 1);
  // The shoulder stays; the hand end comes forward to shoulder height.
  Vec3 shoulder = m.transform_point(v.offset + Vec3{0, 0.3f, 0});
  Vec3 hand = m.transform_point(v.offset - Vec3{0, 0.3f, 0});
  EXPECT_NEAR(shoulder.y, 1.5f, 1e-4);
  EXPECT_NEAR(hand.y, 1.5f, 1e-4);
  EXPECT_NEAR(hand.z, 0.6f, 1e-4);

  // The gun in the hand comes up with the arm, turning about the same shoulder.
  eng::GameObject& gun = s.app->create_object("Gun", &root);
  gun.set_local_position({0.3f, 0.9f, 0.1f});
  auto& g = gun.add_component<eng::Visual>();
  g.part = "gun";
  g.size = {0.05f, 0.1f, 0.3f};
  Vec3 grip = poser.object_matrix(g, 0, 1).transform_point({0, 0, 0});
  EXPECT_NEAR(grip.y, 1.5f + 0.1f, 1e-4);
  EXPECT_NEAR(grip.z, 0.6f, 1e-4);

  anim.play("Die");
  for (int i = 0; i < 60; ++i) s.app->step(1.0 / 60);
  eng::Mat4 dead = poser.object_matrix(v, 1, 2);
  // Fallen over backwards: the shoulder lies near the ground behind the feet.
  Vec3 lying = dead.transform_point(v.offset + Vec3{0, 0.3f, 0});
  EXPECT_LT(lying.y, 0.4f);
  EXPECT_LT(lying.z, -1.0f);
}

TEST(BodyPoser, AWheelRollsByTheDistanceItsCarCovers) {
  PersonScene s;
  eng::GameObject& car = s.app->create_object("Car");
  eng::GameObject& wheel = s.app->create_object("wheel", &car);
  wheel.set_local_rotation(eng::Quat::euler(0, 0, 90));  // the cylinder's axis sideways
  auto& v = wheel.add_component<eng::Visual>();
  v.shape = eng::Shape::Cylinder;
  v.part = "wheel";
  v.size = {0.6f, 0.2f, 0.6f};
  BodyPoser poser;
  Vec3 rim{0, 0, 0.3f};
  Vec3 before = poser.object_matrix(v, 0, 1).transform_point(rim);
  // A quarter of the wheel's circumference forward turns it a quarter turn.
  car.set_position({0, 0, eng::kPi * 0.6f / 4});
  Vec3 after = poser.object_matrix(v, 0, 2).transform_point(rim) - car.position();
  EXPECT_NEAR(before.z, 0.3f, 1e-4);
  EXPECT_NEAR(std::fabs(after.y), 0.3f, 1e-3);
  EXPECT_NEAR(after.z, 0, 1e-3);
  // Drawn twice in one frame, it does not roll twice.
  Vec3 again = poser.object_matrix(v, 0, 2).transform_point(rim) - car.position();
  EXPECT_NEAR(again.y, after.y, 1e-5);
}

// A hand hangs off an object at the shoulder and a shoe off one at the hip: each stays at the end
// of its limb as the limb swings; what is held keeps its heading while it goes with the hand.
TEST(BodyPoser, HandsAndShoesStayAtTheEndsOfTheirLimbsAndHeldThingsKeepTheirHeading) {
  PersonScene s;
  eng::GameObject& root = s.app->create_object("Person");
  auto& anim = root.add_component<eng::Animator>();
  anim.default_state = "Walk";
  auto limb = [&](const char* name, const char* part, Vec3 pos, Vec3 offset, Vec3 size) -> eng::Visual& {
    eng::GameObject& o = s.app->create_object(name, &root);
    o.set_local_position(pos);
    auto& v = o.add_component<eng::Visual>();
    v.part = part;
    v.offset = offset;
    v.size = size;
    return v;
  };
  eng::Visual& arm = limb("ArmR", "arm_r", {0.3f, 1.2f, 0}, {}, {0.12f, 0.62f, 0.12f});
  eng::Visual& hand = limb("HandR", "hand_r", {0.3f, 1.51f, 0}, {0, -0.67f, 0}, {0.1f, 0.12f, 0.1f});
  eng::Visual& leg = limb("LegL", "leg_l", {-0.11f, 0.47f, 0}, {}, {0.16f, 0.9f, 0.16f});
  eng::Visual& shoe = limb("FootL", "foot_l", {-0.11f, 0.92f, 0}, {0, -0.87f, 0.05f}, {0.13f, 0.1f, 0.27f});
  eng::Visual& gun = limb("Gun", "gun", {0.22f, 1.05f, 0.25f}, {}, {0.07f, 0.13f, 0.66f});
  s.app->step(1.0 / 60);
  BodyPoser poser;
  struct Case {
    float t;
  };
  for (Case c : {Case{0.2f}, Case{0.45f}, Case{0.8f}}) {
    Vec3 arm_end = poser.object_matrix(arm, c.t, 1).transform_point({0, -0.31f, 0});
    Vec3 hand_at = poser.object_matrix(hand, c.t, 1).transform_point(hand.offset + Vec3{0, 0.05f, 0});
    Vec3 leg_end = poser.object_matrix(leg, c.t, 1).transform_point({0, -0.45f, 0});
    Vec3 shoe_at = poser.object_matrix(shoe, c.t, 1).transform_point(shoe.offset + Vec3{0, -0.03f, -0.05f});
    EXPECT_LT((arm_end - hand_at).length(), 0.02f) << c.t;
    EXPECT_LT((leg_end - shoe_at).length(), 0.02f) << c.t;
    Vec3 heading = poser.object_matrix(gun, c.t, 1).transform_vector({0, 0, 1});
    EXPECT_NEAR(heading.z, 1.0f, 1e-4f) << c.t;
    EXPECT_NEAR(heading.y, 0.0f, 1e-4f) << c.t;
  }
}

// A wound hangs on the head part: wherever the head's pose takes the head (a nod, a fall), the
// wound goes along and stays on the face; under a part that is no body part it stays put.
TEST(BodyPoser, AWoundOnTheHeadGoesWhereTheHeadsPoseTakesIt) {
  struct Case {
    const char* state;
    const char* parent_part;
    bool moved;  // the pose takes the wound away from where its object stands
  };
  for (Case c : {Case{"Panic", "head", true}, Case{"Talk", "head", true}, Case{"Die", "head", true},
                 Case{"Idle", "head", false}, Case{"Die", "", false}}) {
    SCOPED_TRACE(std::string(c.state) + " on \"" + c.parent_part + "\"");
    PersonScene s;
    eng::GameObject& root = s.app->create_object("Person");
    root.add_component<eng::Animator>().default_state = c.state;
    eng::GameObject& head = s.app->create_object("HeadMesh", &root);
    head.set_local_position({0, 1.75f, 0});
    auto& h = head.add_component<eng::Visual>();
    h.part = c.parent_part;
    h.size = {0.24f, 0.29f, 0.26f};
    eng::GameObject& wound = s.app->create_object("HeadWound", &head);
    wound.set_local_position({0, 0.01f, 0.1f});
    auto& w = wound.add_component<eng::Visual>();
    w.size = {0.16f, 0.16f, 0.1f};
    for (int i = 0; i < 60; ++i) s.app->step(1.0 / 60);
    BodyPoser poser;
    float farthest = 0;
    for (int k = 0; k < 20; ++k) {
      float t = 0.05f * static_cast<float>(k);
      Vec3 on_face = poser.object_matrix(h, t, 1).transform_point({0, 0.01f, 0.1f});
      Vec3 drawn = poser.object_matrix(w, t, 1).transform_point({});
      EXPECT_LT((drawn - on_face).length(), 1e-4f) << t;
      // The effect an object on the wound plays sprays from the same place.
      EXPECT_LT((poser.attached_matrix(wound, t, 1).transform_point({}) - drawn).length(), 1e-4f) << t;
      farthest = std::max(farthest, (drawn - wound.position()).length());
    }
    EXPECT_EQ(farthest > 0.01f, c.moved) << farthest;
  }
}

// The head-shot dead body the game ships: once it has fallen, its wound lies on its head, on the
// ground, not where the standing head was.
TEST(BodyPoser, TheHeadShotBodysWoundLiesOnItsFallenHead) {
  app::GameOptions o;
  o.assets_dir = SNIPER_SOURCE_ASSETS;
  auto game = app::make_game_app(o);
  eng::GameObject* body =
      game->spawn("templates/dead_person_headshot", {3, 0, 7}, eng::Quat::euler(0, 90, 0));
  ASSERT_NE(body, nullptr);
  for (int i = 0; i < 90; ++i) game->step(1.0 / 60);
  eng::GameObject* head = body->find("Rig/HeadMesh");
  eng::GameObject* wound = body->find("Rig/HeadMesh/HeadWound");
  ASSERT_NE(head, nullptr);
  ASSERT_NE(wound, nullptr);
  BodyPoser poser;
  Vec3 head_at = poser.object_matrix(*head->get_component<eng::Visual>(), 1.5f, 1).transform_point({});
  Vec3 wound_at = poser.object_matrix(*wound->get_component<eng::Visual>(), 1.5f, 1).transform_point({});
  EXPECT_LT(head_at.y, 0.4f);
  EXPECT_LT((wound_at - head_at).length(), 0.16f);
  EXPECT_LT(wound_at.y, 0.5f);
}

}  // namespace
