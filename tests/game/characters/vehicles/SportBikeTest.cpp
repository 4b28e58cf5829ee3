// The shared sport bike: parked upright wherever a mission puts it, it falls onto its side when the
// bullet camera switches on the tween of its "SportBike" object, keeping the heading it was given.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/RotationTween.h"

using namespace eng;

namespace {

TEST(SportBikeTemplate, StandsUprightThenFallsOnItsSideKeepingItsHeading) {
  auto reg = std::make_shared<ClassRegistry>();
  register_engine_classes(*reg);
  AppOptions o;
  o.classes = reg;
  o.assets_dir = SNIPER_SOURCE_ASSETS;
  o.load_build_list = false;
  App app(o);
  std::vector<std::string> errors;
  app.log().set_sink([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Error) errors.emplace_back(line);
  });

  const Quat heading = Quat::angle_axis(120, Vec3::up());
  GameObject* root = app.spawn("templates/sport_bike", {10, 0, -4}, heading);
  ASSERT_NE(root, nullptr);
  GameObject* bike = app.find("SportBike");
  ASSERT_NE(bike, nullptr);
  auto* fall = bike->get_component<RotationTween>();
  ASSERT_NE(fall, nullptr);
  for (int i = 0; i < 60; ++i) app.step(1.0 / 60);
  EXPECT_FALSE(fall->enabled());
  EXPECT_GT(bike->up().y, 0.999f);  // parked upright until then
  const Vec3 forward = bike->forward();

  fall->set_enabled(true);
  for (int i = 0; i < 90; ++i) app.step(1.0 / 60);
  EXPECT_LT(bike->up().y, 0.25f);                           // on its side
  EXPECT_GT(bike->up().y, 0.0f);                            // not through the street
  EXPECT_NEAR(dot(bike->forward(), forward), 1.0f, 1e-3f);  // the heading the mission gave it
  EXPECT_EQ(root->rotation(), heading);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
