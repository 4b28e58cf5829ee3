/*
 * Waits, frame by frame, for a group kill that leaves no enemies, then takes the camera over from
 * bullet_follow_camera and moves it by a repeating Drift. DeadFlag arms the wait and is cleared at
 * the hand-over, so the repeat starts once. Drift works from temp, which overrides other movement
 * at each step.
 */
#include "game/mission/cameras/AfterDeadSetCameraOnEnemy.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/common/SceneNames.h"
#include "game/mission/cameras/bullet_follow_camera.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/EnemyCounter.h"

namespace game {

using namespace eng;

void AfterDeadSetCameraOnEnemy::update() {
  if (!DeadFlag || app().statics<GunStatics>().Var1 != kGroupKill) return;
  GameObject* script = app().find(names::Veltor_Script);
  auto* counter = script ? script->get_component<EnemyCounter>() : nullptr;
  if (!counter || counter->TotalEnemies > 0) return;
  // The follower goes off before the position is read, so it no longer competes with the drift.
  if (auto* follow = get_component<bullet_follow_camera>()) follow->set_enabled(false);
  DeadFlag = false;
  temp = game_object().position();
  invoke_repeating("Drift", 0, kDriftRate);
}

void AfterDeadSetCameraOnEnemy::Drift() {
  float* drift[3] = {&DummyX, &DummyY, &DummyZ};
  for (int axis = 0; axis < 3; ++axis) {
    float& d = *drift[axis];
    // The step grows as well as the position: z adds -0.75, then -1.5, up to -6 on the eighth
    // call; the ninth makes it -6.75, past the limit, and adds nothing.
    if (d >= kDriftLimit[axis]) d -= kDriftStep[axis];
    // An axis that has passed its limit stays where it is.
    if (d >= kDriftLimit[axis]) temp[axis] += d;
  }
  game_object().set_position(temp);
}

void AfterDeadSetCameraOnEnemy::describe(ClassBuilder<AfterDeadSetCameraOnEnemy>& c) {
  c.field("DeadFlag", &AfterDeadSetCameraOnEnemy::DeadFlag)
      .field("DummyX", &AfterDeadSetCameraOnEnemy::DummyX)
      .field("DummyY", &AfterDeadSetCameraOnEnemy::DummyY)
      .field("DummyZ", &AfterDeadSetCameraOnEnemy::DummyZ)
      .field("temp", &AfterDeadSetCameraOnEnemy::temp)
      .op("Drift", &AfterDeadSetCameraOnEnemy::Drift);
}

}  // namespace game
