// The small components placed in the mission scenes: the scrolling texture, the one smoothed step
// and the marking of the "Trigger" object as the player.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/rules/AnimatedUVs.h"
#include "game/rules/MyTween.h"
#include "game/rules/sample.h"

using namespace eng;

namespace {

// Each test builds its own App from these options, adds one small component and steps the app by
// hand. The results are read from the component's public fields or the object's position and tag.
// Just the rules classes are registered, so the components run without the rest of the game.
AppOptions rules_options() {
  auto reg = std::make_shared<ClassRegistry>();
  game::register_rules_classes(*reg);
  AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  return o;
}

TEST(SmallRulesComponentsTest, AnimatedUVsScrollsWithTheGameClock) {
  App app(rules_options());
  auto& uv = app.create_object("Water").add_component<game::AnimatedUVs>();
  EXPECT_FLOAT_EQ(uv.scrollSpeed, 0.5f);
  for (int i = 0; i < 40; ++i) app.step(0.05);
  // Compared with the clock's own time and not with 40 * 0.05 = 2 s, so the check holds however
  // the clock counts its steps. At 2 s the offset would be 1.
  EXPECT_NEAR(uv.main_tex_offset.x, static_cast<float>(app.clock().time) * 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(uv.main_tex_offset.y, 0);
  // A stopped game clock must hold the offset, even though frames keep coming.
  app.clock().time_scale = 0;
  float held = uv.main_tex_offset.x;
  for (int i = 0; i < 10; ++i) app.step(0.05);
  EXPECT_FLOAT_EQ(uv.main_tex_offset.x, held);
}

TEST(SmallRulesComponentsTest, MyTweenTakesOneSmoothedStepAndNoMore) {
  App app(rules_options());
  GameObject& from = app.create_object("From");
  GameObject& to = app.create_object("To");
  to.set_position({10, 0, 0});
  // Building holds the object back until awaken(), so from and to are set before the component
  // first runs.
  app.begin_build();
  GameObject& obj = app.create_object("Sign");
  auto& tween = obj.add_component<game::MyTween>();
  tween.from = &from;
  tween.to = &to;
  app.end_build();
  app.awaken(obj);
  app.step(0.1);
  float x = obj.position().x;
  // Strictly between the ends: one smoothed step moves the object off 0 but does not carry it to
  // 10.
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 10.0f);
  EXPECT_GT(tween.velocity.x, 0.0f);
  // Ten further frames must leave x where it was, which shows that the step is not repeated.
  for (int i = 0; i < 10; ++i) app.step(0.1);
  EXPECT_FLOAT_EQ(obj.position().x, x);
}

TEST(SmallRulesComponentsTest, MyTweenWithoutEndsSaysSo) {
  App app(rules_options());
  int errors = 0;
  app.log().set_sink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  app.create_object("Sign").add_component<game::MyTween>();
  app.step(0.1);
  EXPECT_EQ(errors, 1);
}

TEST(SmallRulesComponentsTest, SampleMarksTheTriggerAsThePlayerEvenWhenItComesLater) {
  App app(rules_options());
  auto& s = app.create_object("Sample").add_component<game::sample>();
  // The first frame finds no "Trigger", so the component has to keep looking on later frames.
  app.step(0.1);
  EXPECT_FALSE(s.ta);
  GameObject& trigger = app.create_object("Trigger");
  app.step(0.1);
  EXPECT_EQ(s.ta.get(), &trigger);
  EXPECT_EQ(trigger.tag(), "Player");
}

}  // namespace
