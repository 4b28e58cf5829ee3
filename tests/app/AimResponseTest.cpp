// Aiming through the scope as a player does: a finger dragged across the look pad. Through the
// lens, the picture must follow the finger about one for one at every zoom step and window size
// (the angle a pixel of drag turns the view scales with the field of view), and settle without
// swinging past where it comes to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/Gun.h"

namespace aim_response_test {

using eng::Vec2;
using eng::Vec3;

struct AimCase {
  int mission;
  Vec2 screen;
  int zoom_step;
  Vec2 drag;  // pixels the finger moves
};

class AimResponse : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimResponse, ThePictureFollowsTheFingerAboutOneForOneWithoutOvershoot) {
  const AimCase& c = GetParam();
  app::GameOptions o;
  o.assets_dir = SNIPER_SOURCE_ASSETS;
  std::unique_ptr<eng::App> app = app::make_game_app(o);
  app->input().set_screen_size(c.screen);
  // A returning player with the best scope, so every zoom step of the hunting rifle is there.
  app->prefs().set_int(keys::GunScope1, 3);
  ASSERT_TRUE(app::start_mission(*app, c.mission, false));
  app::Driver driver(*app);
  driver.frames(150);
  std::string why;
  ASSERT_TRUE(driver.close_briefing(why)) << why;
  driver.frames(60);
  ASSERT_TRUE(driver.zoom(static_cast<float>(c.zoom_step), why)) << why;
  driver.frames(120);
  game::FPSController* view = game::FPSController::instance(*app);
  ASSERT_NE(view, nullptr);
  // The scope's drift would blur the measure.
  view->noiseX = view->noiseY = 0;
  view->reset_noise();
  driver.frames(30);
  ASSERT_TRUE(game::Gun::instance(*app)->Zooming);
  eng::Camera* cam = eng::Camera::main(*app);
  ASSERT_NE(cam, nullptr);
  const Vec3 point = cam->game_object().position() + cam->game_object().forward() * 200.0f;
  const Vec3 before = cam->world_to_screen_point(point);

  // The drag: over twelve frames from the middle of the look pad's left part.
  Vec2 at{c.screen.x * 0.3f, c.screen.y * 0.5f};
  app->input().feed_touch(0, eng::TouchPhase::Began, at);
  driver.frame();
  const int steps = 12;
  for (int i = 0; i < steps; ++i) {
    at = at + c.drag * (1.0f / steps);
    app->input().feed_touch(0, eng::TouchPhase::Moved, at);
    driver.frame();
  }
  app->input().feed_touch(0, eng::TouchPhase::Ended, at);
  float farthest = 0;
  Vec3 now = before;
  for (int i = 0; i < 120; ++i) {
    driver.frame();
    now = cam->world_to_screen_point(point);
    Vec2 moved{now.x - before.x, now.y - before.y};
    farthest = std::max(farthest, std::sqrt(moved.x * moved.x + moved.y * moved.y));
  }
  Vec2 moved{now.x - before.x, now.y - before.y};
  float travel = std::sqrt(moved.x * moved.x + moved.y * moved.y);
  float finger = std::sqrt(c.drag.x * c.drag.x + c.drag.y * c.drag.y);
  EXPECT_NEAR(travel / finger, 1.0f, 0.1f)
      << "the picture moved " << travel << " px for a " << finger << " px drag at fov " << cam->field_of_view;
  EXPECT_LE(farthest, travel * 1.02f + 1) << "it swung past where it came to rest";
}

std::vector<AimCase> aim_cases() {
  std::vector<AimCase> out;
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{800, 600}})
    for (int step = 1; step <= 4; ++step) out.push_back({3, screen, step, {120, 0}});
  out.push_back({48, {1280, 720}, 2, {150, 0}});
  out.push_back({48, {1280, 720}, 4, {0, 60}});
  out.push_back({3, {800, 600}, 3, {12, 0}});
  return out;
}

INSTANTIATE_TEST_SUITE_P(ZoomSteps, AimResponse, ::testing::ValuesIn(aim_cases()));

}  // namespace aim_response_test
