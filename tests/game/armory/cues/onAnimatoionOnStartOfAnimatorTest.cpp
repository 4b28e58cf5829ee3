/*
 * Checks that the component sets the animator flag named in NameOfAnim when its object starts, and
 * not while the object is still hidden. A second case leaves the Animator out and expects a single
 * logged error instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/armory/cues/onAnimatoionOnStartOfAnimator.h"
#include "tests/TestOptions.h"

namespace {

using namespace eng;

TEST(onAnimatoionOnStartOfAnimator, SetsItsFlagOnceTheObjectStarts) {
  App app(testing_support::options_with({register_engine_classes, game::register_cues_classes}));
  GameObject& o = app.create_object("Arrow");
  o.set_active(false);
  auto& animator = o.add_component<Animator>();
  o.add_component<game::onAnimatoionOnStartOfAnimator>().NameOfAnim = "Bounce";
  // A frame passes with the object inactive, which shows that adding the component is not enough
  // to set the flag.
  app.step(1.0 / 60);
  EXPECT_FALSE(animator.get_bool("Bounce"));
  o.set_active(true);
  app.step(1.0 / 60);
  EXPECT_TRUE(animator.get_bool("Bounce"));
  EXPECT_FALSE(animator.get_bool("Other"));
}

TEST(onAnimatoionOnStartOfAnimator, WithoutAnAnimatorItSaysWhereInOneLine) {
  App app(testing_support::options_with({register_engine_classes, game::register_cues_classes}));
  std::vector<std::string> errors;
  // Collects error lines only, so ordinary log output cannot upset the count below.
  app.log().set_sink([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Error) errors.emplace_back(line);
  });
  app.create_object("Lonely").add_component<game::onAnimatoionOnStartOfAnimator>().NameOfAnim = "Bounce";
  app.step(1.0 / 60);
  // The count has to hold before errors[0] is read, hence ASSERT; the line must name both the
  // object and the flag.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Lonely"), std::string::npos);
  EXPECT_NE(errors[0].find("Bounce"), std::string::npos);
}

}  // namespace
