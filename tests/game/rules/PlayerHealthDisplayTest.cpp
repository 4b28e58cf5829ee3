// The health display of the missions where the enemies shoot back: what it shows follows the
// counter the return-fire script keeps, and it stays away from the briefing and from missions
// without return fire.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/rules/PlayerHealthDisplay.h"
#include "game/rules/mission_briefing_script.h"

namespace game::testing {
namespace {

using namespace eng;

// A return-fire script as far as the display cares: a component with a health counter.
class Shooter : public Component {
 public:
  // Full health is 100, the value the display shows as a fraction of 1.
  float PlayerHealth = 100;
  // Registers once, at start, yet the tests change PlayerHealth afterwards and expect the display
  // to follow, so the live counter is read and not a copy taken here.
  void start() override { PlayerHealthDisplay::track(app(), *this, PlayerHealth); }
  static void describe(ClassBuilder<Shooter>&) {}
};

// Holds the app by pointer because the registry is filled in the constructor body, before the App
// is created. The display exists from the start, and each test adds its own Shooter, which is
// tracked once a step has started it.
class PlayerHealthDisplayTest : public ::testing::Test {
 protected:
  PlayerHealthDisplayTest() {
    auto reg = std::make_shared<ClassRegistry>();
    register_rules_classes(*reg);
    reg->add<Shooter>("Shooter");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app_ = std::make_unique<App>(o);
    display = &app_->create_object("Veltor Script").add_component<PlayerHealthDisplay>();
  }
  void step() { app_->step(1.0 / 60); }
  App& app() { return *app_; }

  std::unique_ptr<App> app_;
  PlayerHealthDisplay* display = nullptr;
};

TEST_F(PlayerHealthDisplayTest, BarAndRedEdgesFollowTheCounter) {
  Shooter& shooter = app().create_object("script").add_component<Shooter>();
  struct Case {
    float health;
    float fraction;
    float vignette;
  };
  // The fraction is health / 100 held within 0 and 1, and the vignette is 0.8 * (1 - fraction).
  // Health 40 gives 0.4 and 0.8 * 0.6 = 0.48; -5 counts as 0 and 130 as 100.
  for (Case c : {Case{100, 1, 0}, Case{75, 0.75f, 0.2f}, Case{40, 0.4f, 0.48f}, Case{0, 0, 0.8f},
                 Case{-5, 0, 0.8f}, Case{130, 1, 0}}) {
    SCOPED_TRACE(c.health);
    shooter.PlayerHealth = c.health;
    // The first pass also starts the Shooter, so tracking and display must both happen within this
    // one step.
    step();
    EXPECT_TRUE(display->shown);
    EXPECT_FLOAT_EQ(display->fraction, c.fraction);
    EXPECT_FLOAT_EQ(display->vignette, c.vignette);
  }
}

TEST_F(PlayerHealthDisplayTest, NothingShowsWithoutReturnFireOrOnceItsScriptIsGone) {
  step();
  EXPECT_FALSE(display->shown);
  EXPECT_EQ(display->vignette, 0);
  GameObject& script = app().create_object("script");
  Shooter& shooter = script.add_component<Shooter>();
  shooter.PlayerHealth = 20;
  step();
  EXPECT_TRUE(display->shown);
  // The shooter and script references must not be used after this. The display has to drop the
  // counter and return to its resting values, fraction 1 and vignette 0.
  app().destroy(script);
  step();
  step();
  EXPECT_FALSE(display->shown);
  EXPECT_EQ(display->fraction, 1);
  EXPECT_EQ(display->vignette, 0);
}

TEST_F(PlayerHealthDisplayTest, DuringTheBriefingOnlyALossOfHealthShows) {
  auto& briefing = app().create_object("briefing").add_component<mission_briefing_script>();
  Shooter& shooter = app().create_object("script").add_component<Shooter>();
  step();
  // If the briefing were not running, the hidden display below would prove nothing about it.
  ASSERT_TRUE(briefing.briefing_bool);
  EXPECT_FALSE(display->shown);
  shooter.PlayerHealth = 95;
  step();
  EXPECT_TRUE(display->shown);
  // Health goes back to full as the briefing ends, so the display can no longer be showing because
  // of a loss.
  shooter.PlayerHealth = 100;
  briefing.briefing_bool = false;
  step();
  EXPECT_TRUE(display->shown);
}

}  // namespace
}  // namespace game::testing
