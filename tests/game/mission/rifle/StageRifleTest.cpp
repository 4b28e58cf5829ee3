// The timed stages' rifle: the zoom slider's step opens the scope (the rifle in the hands is put
// away) and narrows the view, "Fire1"
// fires only through the scope and only with the bolt home, and the bullet leaves from the view's
// centre along the view at the rifle's speed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "game/mission/rifle/StageRifle.h"
#include "game/mission/shot/KitProjectile.h"

using namespace eng;

namespace stage_rifle_test {

// Builds a whole game app around one rifle. Objects are created and wired between begin_build and
// end_build and awakened afterwards, so the rifle finds its cameras, slider and scope in place
// when it starts.
class StageRifleTest : public ::testing::Test {
 protected:
  StageRifleTest() {
    app::GameOptions o;
    o.assets_dir = SNIPER_SOURCE_ASSETS;
    app_ = app::make_game_app(o);
    app_->begin_build();
    GameObject& eye = app_->create_object("Eye");
    eye.set_position({3, 10, -2});
    // The eye is off the origin and looks along a tilted line, so a bullet that started at the
    // origin or flew along an axis would fail the checks.
    eye.look_at({13, 8, 40});
    camera = &eye.add_component<Camera>();
    hands = &app_->create_object("Hands", &eye).add_component<Camera>();
    GameObject& s = app_->create_object("Zoom");
    slider = &s.add_component<Slider>();
    slider->set_max_value(4);
    slider->set_whole_numbers(true);
    scope = &app_->create_object("Scope");
    rifle = &app_->create_object("Rifle").add_component<game::StageRifle>();
    rifle->NormalCamera = camera;
    rifle->GunCamera = hands;
    rifle->slide = slider;
    rifle->MyScope = scope;
    rifle->Bullet = {"templates/stage_bullet"};
    rifle->BulletSpeed = 450;
    rifle->FireRate = 0.5f;
    app_->end_build();
    // Loops over a copy of the root list, because awakening an object may add or remove roots
    // while the loop runs.
    for (GameObject* root : std::vector<GameObject*>(app_->active_scene().roots())) app_->awaken(*root);
    step();
  }

  // Frames last 1/60 s, so 30 of them make the 0.5 s of the fire rate.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_->step(1.0 / 60);
  }
  // Takes two frames, one with the button down and one with it up, so that a following call counts
  // as a new press.
  void press_fire() {
    app_->input().feed_button("Fire1", true);
    step();
    app_->input().feed_button("Fire1", false);
    step();
  }
  std::vector<GameObject*> bullets() {
    std::vector<GameObject*> out;
    app_->for_each_object([&](GameObject& o) {
      // Bullets already marked for removal are left out, so the count covers live ones only.
      if (o.get_component<game::KitProjectile>() && !o.removing()) out.push_back(&o);
    });
    return out;
  }

  App& app() { return *app_; }
  Camera* camera = nullptr;
  Camera* hands = nullptr;  // the rifle in the hands
  Slider* slider = nullptr;
  GameObject* scope = nullptr;
  game::StageRifle* rifle = nullptr;

 private:
  // Owns the scene; the raw pointers above are valid only as long as this app lives.
  std::unique_ptr<App> app_;
};

TEST_F(StageRifleTest, TheZoomStepOpensTheScopeNarrowsTheViewAndAllowsTheShot) {
  struct Case {
    float step;
    bool scope;
    float fov;
  };
  for (const Case c : {Case{0, false, 60}, Case{1, true, 30}, Case{3, true, 8}, Case{4, true, 4}}) {
    SCOPED_TRACE(c.step);
    slider->set_value(c.step);
    // 90 frames are 1.5 s, enough for the view to settle within 0.1 degrees of the step's angle.
    step(90);
    EXPECT_EQ(scope->active_self(), c.scope);
    EXPECT_EQ(hands->enabled(), !c.scope) << "the rifle in the hands shows through the scope";
    EXPECT_NEAR(camera->field_of_view, c.fov, 0.1f);
    // Bullets from earlier rounds may still be in flight, so the shot is judged by the difference.
    const size_t before = bullets().size();
    step(40);  // the bolt is home again
    press_fire();
    EXPECT_EQ(bullets().size(), before + (c.scope ? 1u : 0u));
  }
}

TEST_F(StageRifleTest, TheBulletLeavesTheViewsCentreAlongTheViewAtTheRiflesSpeed) {
  slider->set_value(2);
  step(5);
  // The button is fed by hand because press_fire runs a second frame, and at 450 units a second
  // that frame alone is worth 7.5 units of flight, far beyond the 0.001 allowed below.
  app().input().feed_button("Fire1", true);
  step();
  app().input().feed_button("Fire1", false);
  ASSERT_EQ(bullets().size(), 1u);
  GameObject& b = *bullets().front();
  const Vec3 from = camera->game_object().position();
  const Vec3 along = camera->game_object().forward();
  EXPECT_LT((b.position() - from).length(), 1e-3f);
  EXPECT_GT(dot(b.forward(), along), 0.9999f);
  EXPECT_FLOAT_EQ(b.get_component<game::KitProjectile>()->speed, 450);
  // Distance over speed: 90 / 450 = 0.2 s.
  EXPECT_FLOAT_EQ(rifle->flight_time(90), 0.2f);
  EXPECT_EQ(rifle->bullets_fired, 1);
}

TEST_F(StageRifleTest, TheBoltKeepsTheNextShotBackForTheFireRate) {
  slider->set_value(1);
  step(5);
  press_fire();
  press_fire();  // 2 frames later: the bolt is still open
  EXPECT_EQ(rifle->bullets_fired, 1);
  EXPECT_FALSE(rifle->ready());
  step(30);  // 0.5 s after the first shot
  // Being ready again also shows that the early press was dropped: had it been kept, it would have
  // fired by now and opened the bolt again.
  EXPECT_TRUE(rifle->ready());
  press_fire();
  EXPECT_EQ(rifle->bullets_fired, 2);
}

}  // namespace stage_rifle_test
