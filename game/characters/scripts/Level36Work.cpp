/*
 * Runs a countdown in whole seconds and fails the mission when it reaches zero. myFun takes off
 * one second and queues itself again, while update, on its own pace, checks for zero and writes
 * the remaining time to the display. TimeFlag joins the two: the clock runs only while it is set,
 * and update clears it on failure.
 */
#include "game/characters/scripts/Level36Work.h"

#include <cstdio>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"  // the countdown display
#include "game/characters/scripts/ScriptSupport.h"
#include "game/rules/GameStat.h"

namespace game {

using namespace eng;

namespace {

constexpr int kThreeLeft = 3;

}  // namespace

std::string Level36Work::clock_text(int seconds_left) {
  char buf[32];
  // The seconds are padded to two digits: 60 gives "1:00" and 5 gives "0:05".
  std::snprintf(buf, sizeof buf, "%d:%02d", seconds_left / 60, seconds_left % 60);
  return buf;
}

void Level36Work::on_create() {
  GameObject* canvas = app().find(kTouchCanvas);
  // Replaces whatever the Timer field held before, with null when the canvas or the display is not
  // found.
  Timer = canvas ? canvas->find(kTimerName) : nullptr;
  if (!Timer) {
    log().error(std::string("Level36Work on \"") + game_object().path() + "\": no countdown display \"" +
                kTouchCanvas + "/" + kTimerName + "\"; the clock runs unseen");
    return;
  }
  Timer->set_active(true);
}

void Level36Work::start() { invoke("myFun", kTick); }

void Level36Work::myFun() {
  std::optional<int> left = scripts::enemies_left(*this);
  // Returning without queuing the next tick ends the chain, and nothing else in this class starts
  // it again after start.
  if (!left || *left == 0 || !TimeFlag) return;
  time -= 1;
  invoke("myFun", kTick);
}

void Level36Work::update() {
  if (std::optional<int> left = scripts::enemies_left(*this); left && *left == kThreeLeft) flag = false;
  if (time <= 0 && TimeFlag) {
    // Cleared first so the failure is reported once. The tick already queued then returns early,
    // and time stays at 0.
    TimeFlag = false;
    if (GameStat* stat = scripts::outcome_for_failure(*this, "the countdown")) stat->FailFun5();
  }
  minutes = time / 60;
  seconds = time % 60;
  if (!Timer) return;
  GameObject* label = Timer->child(0);
  if (Text* text = label ? label->get_component<Text>() : nullptr) text->text = clock_text(time);
}

// A scene binding's hook; the clock needs nothing from it.
void Level36Work::DoAnimation() {}

void Level36Work::describe(ClassBuilder<Level36Work>& c) {
  c.field("flag", &Level36Work::flag)
      .field("Timer", &Level36Work::Timer)
      .field("time", &Level36Work::time)
      .field("minutes", &Level36Work::minutes)
      .field("seconds", &Level36Work::seconds)
      .field("timeText", &Level36Work::timeText)
      .field("TimeFlag", &Level36Work::TimeFlag)
      .op("myFun", &Level36Work::myFun)
      .op("DoAnimation", &Level36Work::DoAnimation);
}

}  // namespace game
