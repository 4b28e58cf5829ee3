// The back key of the outcome controller's pause panel: a press opens it, the next closes it, and
// a held key toggles it at most once per tenth of a second, whatever the game clock does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/GameClasses.h"
#include "game/rules/EscapeButtonGamePlay.h"
#include "game/rules/GameStat.h"
#include "tests/FrameTimes.h"

using namespace eng;

namespace {

class EscapeButtonGamePlayTest : public ::testing::Test {
 protected:
  EscapeButtonGamePlayTest() : app_(options()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    GameObject& veltor = app_.create_object("Veltor Script");
    stat_ = &veltor.add_component<game::GameStat>();
    stat_->PausePanel = &app_.create_object("PausePanel");
    stat_->PausePanel->set_active(false);
    GameObject& panels = app_.create_object("CanvasOfPanel");
    canvas_ = &panels.add_component<Canvas>();
    stat_->CanvasOfPanel = &panels;
    watcher_ = &veltor.add_component<game::EscapeButtonGamePlay>();
    app_.step(kFrame100);
  }
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<Canvas>("Canvas");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }
  // Holds the back key for `frames` frames and counts how often the panel changed.
  int hold(int frames) {
    int changes = 0;
    bool was = panel_up();
    app_.input().feed_key(kBackKey, true);
    for (int i = 0; i < frames; ++i) {
      app_.step(kFrame100);
      if (panel_up() != was) ++changes;
      was = panel_up();
    }
    app_.input().feed_key(kBackKey, false);
    app_.step(kFrame100);
    return changes;
  }
  bool panel_up() { return stat_->PausePanel->active_self(); }

  App app_;
  std::vector<std::string> errors_;
  game::GameStat* stat_ = nullptr;
  Canvas* canvas_ = nullptr;
  game::EscapeButtonGamePlay* watcher_ = nullptr;
};

TEST_F(EscapeButtonGamePlayTest, EachPressOpensOrClosesTheOutcomeControllersPausePanel) {
  EXPECT_EQ(hold(1), 1);
  EXPECT_TRUE(panel_up());
  EXPECT_EQ(canvas_->sorting_order, 101);
  EXPECT_FALSE(watcher_->PauseFlag);
  app_.step(0.2);
  EXPECT_EQ(hold(1), 1);
  EXPECT_FALSE(panel_up());
  EXPECT_EQ(canvas_->sorting_order, 0);
  EXPECT_TRUE(watcher_->PauseFlag);
}

TEST_F(EscapeButtonGamePlayTest, AHeldKeyTogglesAtMostOncePerTenthOfASecondEvenWithTheClockStopped) {
  for (float scale : {1.0f, 0.0f, 0.000001f}) {
    SCOPED_TRACE("time scale " + std::to_string(scale));
    app_.clock().time_scale = scale;
    app_.step(0.2);
    // 0.35 s held: taken at once and after 0.1, 0.2 and 0.3 s.
    EXPECT_EQ(hold(35), 4);
  }
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
