// The evacuation walkers (and their twin): the agent no longer turns them, they ease round toward
// where they walk at a rate that does not depend on the frame rate, and standing still they keep
// the way they face.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/vehicles/EvacuationAI.h"
#include "game/characters/vehicles/EvacuationAI1.h"
#include "tests/TestOptions.h"

using namespace eng;

namespace {

AppOptions evacuation_options() {
  return testing_support::options_with(
      {&eng::register_nav_classes, &eng::register_anim_classes, &game::register_vehicles_classes});
}

template <class Walker>
class EvacuationAITest : public ::testing::Test {
 protected:
  EvacuationAITest() { reset(); }

  void reset() {
    app_ = std::make_unique<App>(evacuation_options());
    errors_.clear();
    app_->log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
  }

  // A walker at the origin facing +x, its agent fast to start and free to turn it.
  Walker& make(bool with_agent = true) {
    app_->begin_build();
    person_ = &app_->create_object("Evacuee");
    person_->set_rotation(Quat::angle_axis(90, Vec3::up()));
    anim_ = &person_->add_component<Animator>();
    if (with_agent) {
      agent_ = &person_->add_component<NavAgent>();
      agent_->speed = 2;
      agent_->acceleration = 0;
      agent_->angular_speed = 720;
    }
    Walker& w = person_->add_component<Walker>();
    app_->end_build();
    app_->awaken(*person_);
    return w;
  }

  // Degrees between where the walker faces and +z, where it is sent.
  float off_course() const { return Quat::angle(person_->rotation(), Quat::look_rotation({0, 0, 1})); }

  void run_for(double seconds, double dt) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) app_->step(dt);
  }

  std::unique_ptr<App> app_;
  std::vector<std::string> errors_;
  GameObject* person_ = nullptr;
  NavAgent* agent_ = nullptr;
  Animator* anim_ = nullptr;
};

using Walkers = ::testing::Types<game::EvacuationAI, game::EvacuationAI1>;
TYPED_TEST_SUITE(EvacuationAITest, Walkers);

TYPED_TEST(EvacuationAITest, TakesItsAgentAndControllerAndSwitchesOffTheAgentsTurning) {
  TypeParam& w = this->make();
  EXPECT_EQ(w.agent.get(), this->agent_);
  EXPECT_EQ(w.animator.get(), this->anim_);
  EXPECT_FALSE(this->agent_->update_rotation);
}

TYPED_TEST(EvacuationAITest, EasesRoundTowardWhereItWalksAtFourPerSecond) {
  this->make();
  ASSERT_TRUE(this->agent_->set_destination({0, 0, 500}));
  this->run_for(0.1, 1.0 / 60);
  const float early = this->off_course();
  // The agent alone would have turned it 72 degrees by now; the ease has closed far less.
  EXPECT_GT(early, 50);
  EXPECT_LT(early, 90);
  this->run_for(0.4, 1.0 / 60);
  const float half_second = this->off_course();
  EXPECT_LT(half_second, early);
  // An exponential ease at 4 per second leaves roughly e^-2 of the quarter turn after 0.5 s.
  EXPECT_NEAR(half_second, 90 * std::exp(-2.0f), 6);
  this->run_for(2, 1.0 / 60);
  EXPECT_LT(this->off_course(), 0.5f);
  EXPECT_TRUE(this->errors_.empty());
}

TYPED_TEST(EvacuationAITest, TheTurnTakesTheSameTimeAtAnyFrameRate) {
  float after[2] = {};
  const double steps[2] = {1.0 / 30, 1.0 / 120};
  for (int i = 0; i < 2; ++i) {
    this->reset();
    this->make();
    this->agent_->set_destination({0, 0, 500});
    this->run_for(0.5, steps[i]);
    after[i] = this->off_course();
  }
  EXPECT_NEAR(after[0], after[1], 2.5f);
}

TYPED_TEST(EvacuationAITest, StandingOrCreepingItKeepsTheWayItFaces) {
  this->make();
  const Quat facing = this->person_->rotation();
  this->run_for(0.5, 1.0 / 60);  // no destination: standing
  EXPECT_EQ(this->person_->rotation(), facing);
  this->agent_->speed = 0.08f;  // not faster than 0.1 units/s
  this->agent_->set_destination({0, 0, 500});
  this->run_for(0.5, 1.0 / 60);
  EXPECT_EQ(this->person_->rotation(), facing);
  EXPECT_GT(this->person_->position().z, 0.02f);  // it does creep along
}

TYPED_TEST(EvacuationAITest, WithoutAnAgentItSaysSoAndStaysPut) {
  this->make(false);
  this->run_for(0.5, 1.0 / 60);
  ASSERT_EQ(this->errors_.size(), 1u);
  EXPECT_NE(this->errors_[0].find("on \"Evacuee\": no navigation agent"), std::string::npos)
      << this->errors_[0];
}

}  // namespace
