// A button shows a hidden panel and hides it again through the panel's switch.
#include <gtest/gtest.h>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/scene/ActiveSwitch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

using namespace eng;

// Wires two buttons to one panel through lists of targets and "Component.method" names, and checks
// that a click changes the panel's own active flag.
TEST(ActiveSwitchTest, AButtonShowsAndHidesAHiddenPanel) {
  App app(testing_support::options_with({&register_engine_classes}));
  GameObject& panel = app.create_object("QuitPanel");
  panel.add_component<ActiveSwitch>();
  panel.set_active(false);
  GameObject& open = app.create_object("Open");
  Button& show = open.add_component<Button>();
  show.on_click_targets = {&panel};
  show.on_click_calls = {"ActiveSwitch.show"};
  // The closing button is a child of the panel, so it can be clicked only while the panel is
  // shown. That is why show has to be clicked before hide.
  GameObject& close = app.create_object("Close", &panel);
  Button& hide = close.add_component<Button>();
  hide.on_click_targets = {&panel};
  hide.on_click_calls = {"ActiveSwitch.hide"};
  app.step(kFrame60);

  EXPECT_TRUE(show.click());
  EXPECT_TRUE(panel.active_self());
  EXPECT_TRUE(hide.click());
  EXPECT_FALSE(panel.active_self());
  EXPECT_FALSE(hide.click());  // its button went with the panel
}
