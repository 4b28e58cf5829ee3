/*
 * Plays a meeting of two men in three stages: start sets both walking, the trigger turns them and
 * begins the handshake, and the Wait sequence ends it after kHandShake seconds and swaps the case
 * and the goal.
 */
#include "game/characters/scripts1/level_5.h"

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/level_5_failed.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

namespace {

// A short list and an empty reference both come back as null, so a scene with only one man set up
// still plays his half.
Animator* level5_at(const std::vector<Ref<Animator>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}
GameObject* level5_obj(const std::vector<Ref<GameObject>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void level_5::start() {
  // These flags are reached through the app and not through this object, so each start puts them
  // back to known values.
  level_5_failed::statics(app()).check1 = true;
  level_5_failed::statics(app()).check = false;
  for (size_t i = 0; i < 2; ++i)
    if (Animator* a = level5_at(animate, i)) a->set_bool("walk", true);
}

void level_5::on_trigger_enter(Collider& other) {
  if (!other.game_object().compare_tag(tags::Civilian)) return;
  if (GameObject* a = level5_obj(civilians, 0)) a->set_euler_angles({0, 90, 0});
  if (GameObject* b = level5_obj(civilians, 1)) b->set_euler_angles({0, -90, 0});
  for (size_t i = 0; i < 2; ++i)
    if (Animator* a = level5_at(animate, i)) {
      a->set_bool("waitshift", true);
      a->set_bool("hand_shake", true);
    }
  // The sequence is started by the name that describe registers for it, so the two strings must
  // stay the same.
  start_sequence("Wait");
}

Sequence level_5::Wait() {
  co_await wait(kHandShake);
  if (Animator* a = level5_at(animate, 0)) {
    a->set_bool("waitshift", false);
    a->set_bool("hand_shake", false);
    a->set_bool("shaking_hands_done", true);
  }
  // The second man only has hand_shake cleared; his waitshift stays true and he gets no
  // shaking_hands_done.
  if (Animator* b = level5_at(animate, 1)) b->set_bool("hand_shake", false);
  // Both entries must exist, so a lone case is left as it is and not hidden without a replacement.
  if (brief_case.size() > 1) {
    set_active(brief_case[0], false);
    set_active(brief_case[1], true);
  }
  if (goal.size() > 1) {
    set_active(goal[1], true);
    set_active(goal[0], false);
  }
}

void level_5::describe(ClassBuilder<level_5>& c) {
  c.field("animate", &level_5::animate)
      .field("civilians", &level_5::civilians)
      .field("goal", &level_5::goal)
      .field("brief_case", &level_5::brief_case);
  c.op("Wait", &level_5::Wait);
}

}  // namespace game
