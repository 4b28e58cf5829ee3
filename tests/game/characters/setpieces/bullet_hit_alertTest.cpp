// A bullet volume alerts the one guard it names, whoever is nearer.
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/setpieces/bullet_hit_alert.h"
#include "tests/game/characters/setpieces/GuardScene.h"

namespace game::testing {
namespace {

class bullet_hit_alertTest : public GuardScene {
 protected:
  bullet_hit_alertTest() {
    eng::GameObject& far_guard = app().create_object("Far Guard");
    far_guard.set_position({0, 0, 80});
    named = &make_guard(far_guard);
    // The volume sits on the near guard's eyes, but it names the far one.
    alert = &eyes->add_component<bullet_hit_alert>();
    alert->enemy = &far_guard;
  }
  Enemy* named = nullptr;
  bullet_hit_alert* alert = nullptr;
};

TEST_F(bullet_hit_alertTest, ABulletAlertsTheNamedGuardOnly) {
  fly_bullet_through_eyes();
  EXPECT_EQ(alerts(named), 1);
  EXPECT_EQ(alerts(guard), 0);
  fly_bullet_through_eyes();
  EXPECT_EQ(alerts(named), 2) << "every bullet alerts";
}

TEST_F(bullet_hit_alertTest, SomethingElseAlertsNobodyAndAGoneGuardIsReported) {
  bullet->set_tag("Untagged");
  fly_bullet_through_eyes();
  EXPECT_EQ(alerts(named), 0);
  EXPECT_TRUE(errors.empty());

  bullet->set_tag("Bullet");
  app().destroy(*app().find("Far Guard"));
  fly_bullet_through_eyes();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("Guard/Eyes"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
