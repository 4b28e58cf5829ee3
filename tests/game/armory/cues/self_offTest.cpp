#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/armory/cues/self_off.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

namespace {

using namespace eng;

class SelfOffTest : public ::testing::Test {
 protected:
  SelfOffTest()
      : app_(testing_support::options_with({register_engine_classes, game::register_cues_classes})) {
    cue_ = &app_.create_object("Cue");
    cue_->set_active(false);
    cue_->add_component<game::self_off>().self_off_val = 2;
  }
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame60)); i < n; ++i) app_.step(kFrame60);
  }

  App app_;
  GameObject* cue_ = nullptr;
};

TEST_F(SelfOffTest, HidesItsObjectItsDelayAfterBeingShown) {
  run(1);
  cue_->set_active(true);
  run(1.95);
  EXPECT_TRUE(cue_->active_self());
  run(0.1);
  EXPECT_FALSE(cue_->active_self());
}

// Shown, hidden and shown again within the delay: both showings have their turn-off waiting, and
// the first one to come due hides the object, early for the second showing.
TEST_F(SelfOffTest, ShownTwiceWithinItsDelayTheFirstTurnOffHidesIt) {
  cue_->set_active(true);
  run(0.5);
  cue_->set_active(false);
  run(0.5);
  cue_->set_active(true);
  run(0.95);
  EXPECT_TRUE(cue_->active_self());
  run(0.1);  // 2 s after the first showing
  EXPECT_FALSE(cue_->active_self());
  // Shown once more: the second showing's turn-off (3 s) comes before this showing's own (4 s).
  cue_->set_active(true);
  run(1.0);
  EXPECT_FALSE(cue_->active_self());
}

}  // namespace
