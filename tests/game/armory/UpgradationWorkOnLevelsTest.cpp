// The zoom limit of a mission: by tutorial progress, then by the equipped rifle and its scope.
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "game/GameClasses.h"
#include "game/armory/UpgradationWorkOnLevels.h"
#include "game/common/Keys.h"
#include "tests/TestOptions.h"

namespace game {
namespace {

using namespace eng;

TEST(UpgradationWorkOnLevels, TheSliderMaximumFollowsTheTutorialsThenTheRifleAndItsScope) {
  struct Case {
    int t1, t2, t3, gun, scope;
    float max;  // the layout's 4 when nothing is set
    bool red_dot;
  };
  const Case cases[] = {
      // The tutorial missions open the scope one step further each.
      {0, 0, 0, 0, 0, 1, false},
      {0, 1, 0, 2, 3, 1, false},
      {1, 0, 0, 0, 0, 2, false},
      {1, 1, 0, 1, 0, 3, false},
      {2, 0, 0, 0, 0, 4, false},
      // After them, by rifle and scope level.
      {1, 1, 1, 0, 0, 3, true},
      {1, 1, 1, 0, 1, 3, true},
      {1, 1, 1, 0, 2, 4, true},
      {1, 1, 1, 0, 3, 5, true},
      {1, 1, 1, 0, 4, 4, false},
      {1, 1, 1, 1, 0, 5, true},
      {1, 1, 1, 2, 0, 7, true},
      {1, 1, 1, 3, 3, 4, false},
      {1, 1, 1, 4, 0, 4, false},
      {1, 1, 1, 6, 2, 4, false},
      // A tutorial flag the game never writes: nothing.
      {1, 1, 2, 2, 0, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "tutorials " << c.t1 << c.t2 << c.t3 << " gun " << c.gun << " scope " << c.scope);
    App app(testing_support::options_with({register_engine_classes, register_armory_classes}));
    PrefsStore& p = app.prefs();
    p.set_int(keys::Tutorial_lvl1, c.t1);
    p.set_int(keys::Tutorial_lvl2, c.t2);
    p.set_int(keys::Tutorial_lvl3, c.t3);
    p.set_int(keys::gun, c.gun);
    p.set_int(keys::GunScope1, c.scope);
    auto& slider = app.create_object("ZoomSlider").add_component<Slider>();
    slider.set_max_value(4);
    GameObject& dot = app.create_object("RedDot");
    dot.set_active(false);
    auto& limit = app.create_object("Veltor Script").add_component<UpgradationWorkOnLevels>();
    limit.ZoomSlider = &slider;
    limit.RedDot = &dot;
    app.step(1.0 / 60);
    EXPECT_FLOAT_EQ(slider.max_value(), c.max);
    EXPECT_EQ(dot.active_self(), c.red_dot);
    // The slider cannot be pushed past the limit.
    slider.set_value(9);
    EXPECT_FLOAT_EQ(slider.value(), c.max);
  }
}

}  // namespace
}  // namespace game
