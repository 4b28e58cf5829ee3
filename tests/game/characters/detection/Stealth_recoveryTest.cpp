// The steady-aim skill: a full bar and the stealth input start it; it drains at 0.4 a second of game
// time at half speed (while the rifle is live) with the scope steadied, then recharges at 0.05 a
// second at normal speed until it is ready again. Other owners' time scales are left alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/TouchButton.h"
#include "engine/ui/Image.h"
#include "game/GameClasses.h"
#include "game/characters/detection/Stealth_recovery.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/Gun.h"
#include "tests/FrameTimes.h"

namespace game::testing {
namespace {

using namespace eng;

constexpr double kFrameSlack = 2 * kFrame60;

enum class State { Recharging, Ready, Active };

const char* name(State s) {
  return s == State::Recharging ? "Recharging" : s == State::Ready ? "Ready" : "Active";
}

struct StealthScene {
  explicit StealthScene(float fill, bool with_player = true) : app_(options()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    if (with_player) {
      GameObject& player = app_.create_object("Player");
      player.set_tag(std::string(tags::Player));
      fps = &player.add_component<FPSController>();
    }
    GameObject& canvas = app_.create_object("Touch Canvas");
    GameObject& button = app_.create_object("StealthButton", &canvas);
    touch = &button.add_component<TouchButton>();
    touch->button_name = std::string(Stealth_recovery::kStealthInput);
    GameObject& bar_obj = app_.create_object("Bar", &button);
    bar = &bar_obj.add_component<Image>();
    bar->fill_method = FillMethod::Horizontal;
    bar->set_fill_amount(fill);
    skill = &canvas.add_component<Stealth_recovery>();
    skill->stealth = &bar_obj;
    step();
  }

  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    register_detection_classes(*reg);
    register_rifle_classes(*reg);
    reg->add<Image>("Image");
    reg->add<TouchButton>("TouchButton");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }

  void step() { app_.step(kFrame60); }
  void hold_key(bool on) { app_.input().feed_key(Key::P, on); }
  // One frame with the stealth key held, then let go.
  void tap_key() {
    hold_key(true);
    step();
    hold_key(false);
  }
  State state() const {
    if (skill->temp) return State::Recharging;
    return skill->temp_1 ? State::Ready : State::Active;
  }
  // Real seconds until the skill is in state `s` (at most `limit`).
  double real_seconds_until(State s, double limit = 60) {
    double t = 0;
    while (state() != s && t < limit) {
      step();
      t += kFrame60;
    }
    return t;
  }
  float scale() { return app_.clock().time_scale; }
  float breath() const { return fps ? fps->breathHolderValtarget : -1; }

  App app_;
  FPSController* fps = nullptr;
  TouchButton* touch = nullptr;
  Image* bar = nullptr;
  Stealth_recovery* skill = nullptr;
  std::vector<std::string> errors_;
};

TEST(Stealth_recoveryTest, DrainAndRechargeRatesAtTheTimeScalesThatApply) {
  struct Case {
    bool rifle_live;
    float scale_while_active;
    double real_seconds_to_empty;  // from full down to 0.01
  };
  for (Case c : {Case{true, 0.5f, (1 - 0.01) / 0.4 / 0.5}, Case{false, 1.0f, (1 - 0.01) / 0.4}}) {
    SCOPED_TRACE(c.rifle_live ? "rifle live" : "rifle not live");
    StealthScene s(1);
    s.app_.statics<GunStatics>().Active = c.rifle_live;
    ASSERT_EQ(s.state(), State::Ready);
    s.tap_key();
    ASSERT_EQ(s.state(), State::Active);
    for (int i = 0; i < 59; ++i) s.step();
    // One real second in: 0.4 per game second at this time scale.
    EXPECT_NEAR(s.bar->fill_amount(), 1 - 0.4 * c.scale_while_active, 0.4 * kFrameSlack);
    EXPECT_FLOAT_EQ(s.scale(), c.scale_while_active);
    EXPECT_EQ(s.breath(), 0);
    double to_empty = 1 + s.real_seconds_until(State::Recharging);
    EXPECT_NEAR(to_empty, c.real_seconds_to_empty, kFrameSlack);
    EXPECT_LE(s.bar->fill_amount(), 0.01f);
    EXPECT_FLOAT_EQ(s.scale(), 1);
    EXPECT_EQ(s.breath(), 1);
    // Recharging runs at normal speed: 0.05 a second.
    float from = s.bar->fill_amount();
    double to_full = s.real_seconds_until(State::Ready);
    EXPECT_NEAR(to_full, (1 - from) / 0.05, kFrameSlack);
    EXPECT_FLOAT_EQ(s.bar->fill_amount(), 1);
    EXPECT_TRUE(s.errors_.empty());
  }
}

TEST(Stealth_recoveryTest, OnlyAFullBarStartsIt) {
  struct Case {
    float fill;
    State after_tap;
  };
  for (Case c : {Case{0.99f, State::Recharging}, Case{1.0f, State::Active}}) {
    SCOPED_TRACE(c.fill);
    StealthScene s(c.fill);
    s.tap_key();
    EXPECT_EQ(s.state(), c.after_tap) << name(s.state());
    EXPECT_FLOAT_EQ(s.scale(), c.after_tap == State::Active ? 0.5f : 1.0f);
  }
}

TEST(Stealth_recoveryTest, TheCycleRunsRechargingReadyActiveAndAgainForEitherInput) {
  struct Case {
    const char* input;
    bool button;
  };
  for (Case c : {Case{"key P", false}, Case{"on-screen button", true}}) {
    SCOPED_TRACE(c.input);
    StealthScene s(0.5f);
    EXPECT_EQ(s.state(), State::Recharging);
    EXPECT_NEAR(s.real_seconds_until(State::Ready), 0.5 / 0.05, kFrameSlack);
    // Ready waits for the player however long it takes.
    for (int i = 0; i < 120; ++i) s.step();
    EXPECT_EQ(s.state(), State::Ready);
    if (c.button) {
      s.touch->on_pointer_down(PointerEvent{});
      s.step();
      s.touch->on_pointer_up(PointerEvent{}, true);
    } else {
      s.tap_key();
    }
    EXPECT_EQ(s.state(), State::Active);
    s.real_seconds_until(State::Recharging);
    EXPECT_EQ(s.state(), State::Recharging);
    s.real_seconds_until(State::Ready);
    EXPECT_EQ(s.state(), State::Ready);
  }
}

TEST(Stealth_recoveryTest, LeavesTheBulletCameraAndFreezesTheirOwnTimeScale) {
  struct Case {
    const char* what;
    float scale;
  };
  for (Case c : {Case{"bullet camera", 0.3f}, Case{"frozen", 0.0f}}) {
    SCOPED_TRACE(c.what);
    // Recharging: the bar fills at the other owner's pace and the clock keeps its speed.
    {
      StealthScene s(0.2f);
      s.app_.clock().time_scale = c.scale;
      for (int i = 0; i < 60; ++i) s.step();
      EXPECT_FLOAT_EQ(s.scale(), c.scale);
      EXPECT_NEAR(s.bar->fill_amount(), 0.2f + 0.05f * c.scale, 0.05 * kFrameSlack);
    }
    // Active when the other owner takes over: the bar runs dry without touching the clock.
    {
      StealthScene s(1);
      s.tap_key();
      s.app_.statics<GunStatics>().Active = false;
      s.app_.clock().time_scale = c.scale;
      for (int i = 0; i < 600; ++i) s.step();
      EXPECT_FLOAT_EQ(s.scale(), c.scale);
    }
  }
}

TEST(Stealth_recoveryTest, MissingPiecesAreNamedOnceAndTheSkillStaysSafe) {
  {
    StealthScene s(1, false);
    ASSERT_EQ(s.errors_.size(), 1u);
    EXPECT_NE(s.errors_[0].find("FPSController"), std::string::npos) << s.errors_[0];
    s.tap_key();
    EXPECT_EQ(s.state(), State::Active);
  }
  {
    StealthScene s(1);
    s.skill->stealth = nullptr;
    s.skill->start();
    ASSERT_EQ(s.errors_.size(), 1u);
    EXPECT_NE(s.errors_[0].find("\"Touch Canvas\""), std::string::npos) << s.errors_[0];
    s.tap_key();
    EXPECT_FLOAT_EQ(s.scale(), 1);
  }
}

}  // namespace
}  // namespace game::testing
