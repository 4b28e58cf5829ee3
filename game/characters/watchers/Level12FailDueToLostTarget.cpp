/*
 * Plays the escape in two steps joined by a timer: MyFun12 opens the door, has the target get in
 * and starts the car, then books Do12, which runs the door backwards and reports the failure. Both
 * check Target: if it is unset at the first step nothing starts, and if it is unset at the second
 * the door still closes but no failure is reported.
 */
#include "game/characters/watchers/Level12FailDueToLostTarget.h"

#include <string>

#include "engine/anim/Animator.h"  // the target getting into the car
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/RotationTween.h"
#include "game/characters/watchers/WatcherOutcome.h"
#include "game/rules/GameStat.h"

namespace game {

using namespace eng;

RotationTween* Level12FailDueToLostTarget::door_tween(const char* op) const {
  RotationTween* tween = Door ? Door->get_component<RotationTween>() : nullptr;
  // A missing Door and a Door without a tween end in the same message, and the callers then skip
  // only the door.
  if (!tween)
    log().error(std::string("Level12FailDueToLostTarget.") + op + " on \"" + game_object().path() +
                "\": no Door with a rotation tween; the door does not move");
  return tween;
}

void Level12FailDueToLostTarget::MyFun12() {
  if (!Target) return;
  if (RotationTween* tween = door_tween("MyFun12")) tween->set_enabled(true);
  if (auto* anim = Target->get_component<Animator>())
    anim->set_bool("Entering Car", true);
  else
    log().error("Level12FailDueToLostTarget.MyFun12: the target \"" + Target->path() +
                "\" has no animation controller; he does not get in");
  if (CarPath)
    CarPath->set_active(true);
  else
    log().error("Level12FailDueToLostTarget.MyFun12 on \"" + game_object().path() +
                "\": no CarPath; the car stays");
  // Booked even when the door, the animator or the car path was missing above, so those gaps do
  // not keep the mission from being lost.
  invoke("Do12", kDoorCloseDelay);
}

void Level12FailDueToLostTarget::Do12() {
  if (RotationTween* tween = door_tween("Do12")) {
    tween->set_enabled(true);
    tween->play_reverse();
  }
  if (!Target) return;
  if (GameStat* stat = undecided_outcome(*this, "Do12")) stat->FailFun2();
}

void Level12FailDueToLostTarget::describe(ClassBuilder<Level12FailDueToLostTarget>& c) {
  using L = Level12FailDueToLostTarget;
  c.field("Door", &L::Door)
      .field("CarPath", &L::CarPath)
      .field("Target", &L::Target)
      .field("Level12Time", &L::Level12Time);
  c.op("MyFun12", &L::MyFun12).op("Do12", &L::Do12);
}

}  // namespace game
