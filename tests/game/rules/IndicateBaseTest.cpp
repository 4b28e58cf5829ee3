// The base pointer: it finds the base before its first frame, keeps facing it while either moves,
// and removes its object when the base reaches it (and only the base).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/rules/IndicateBase.h"

using namespace eng;
using game::IndicateBase;

namespace {

// A pointer object with a trigger sphere and boxes with tags are placed in an App that has the
// engine and rules classes registered. The tests then move them between frames and read the result
// from the pointer's forward direction, or from a Ref that empties once the object is destroyed. A
// moved position takes effect on the component only through frames(), so each move is followed by
// at least one step.
class IndicateBaseTest : public ::testing::Test {
 protected:
  IndicateBaseTest() : app_(options()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
  }
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    register_engine_classes(*reg);
    game::register_rules_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }
  // Also sets ind_, a raw pointer that is valid only while the returned object lives. The object
  // keeps its default position, which the distances in the tests count from.
  GameObject& pointer() {
    GameObject& p = app_.create_object("Pointer");
    p.add_component<SphereCollider>().is_trigger = true;
    ind_ = &p.add_component<IndicateBase>();
    return p;
  }
  GameObject& solid(const char* name, const char* tag, Vec3 at) {
    GameObject& o = app_.create_object(name);
    o.set_tag(tag);
    o.set_position(at);
    o.add_component<BoxCollider>();
    return o;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app_.step(1.0 / 60);
  }

  App app_;
  IndicateBase* ind_ = nullptr;
  std::vector<std::string> errors_;
};

TEST_F(IndicateBaseTest, FacesTheBaseEveryFrameWhileEitherMoves) {
  GameObject& base = solid("Base", "Base", {10, 0, 0});
  GameObject& p = pointer();
  EXPECT_FALSE(ind_->lookAtBase);
  frames(1);
  EXPECT_TRUE(ind_->lookAtBase);
  EXPECT_EQ(ind_->LookAtMe.get(), &base);
  EXPECT_NEAR(p.forward().x, 1, 1e-4);

  // Seen from the pointer at the origin the base now lies along -z, so forward becomes (0, 0, -1).
  base.set_position({0, 0, -20});
  frames(1);
  EXPECT_NEAR(p.forward().z, -1, 1e-4);
  // This time the pointer moves: from (-20, 0, -20) to the base at (0, 0, -20) the direction is
  // +x.
  p.set_position({-20, 0, -20});
  frames(1);
  EXPECT_NEAR(p.forward().x, 1, 1e-4);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(IndicateBaseTest, IsRemovedWhenTheBaseReachesItButNotByAnythingElse) {
  GameObject& base = solid("Base", "Base", {30, 0, 0});
  GameObject& car = solid("Car", "car", {30, 0, 10});
  Ref<GameObject> p = &pointer();
  frames(2);

  // Puts the car right on the pointer for three frames, to show that contact alone does not remove
  // it.
  car.set_position({0, 0, 0});
  frames(3);
  ASSERT_TRUE(p) << "only the base removes it";
  // Reading ind_ is valid here because the assertion above ends the test if the object is gone.
  EXPECT_TRUE(ind_->lookAtBase);

  // The car leaves before the base arrives, so the removal can only come from the base.
  car.set_position({0, 0, 40});
  base.set_position({0.5f, 0, 0});
  frames(3);
  EXPECT_FALSE(p);
}

TEST_F(IndicateBaseTest, WithoutABaseItSaysSoAndStaysPut) {
  GameObject& p = pointer();
  Quat before = p.rotation();
  frames(3);
  EXPECT_FALSE(ind_->LookAtMe);
  // Three frames have run but one error is expected, so the missing base is reported once and not
  // every frame.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("\"Base\""), std::string::npos) << errors_[0];
  EXPECT_NEAR(p.rotation().w, before.w, 1e-6);
}

}  // namespace
