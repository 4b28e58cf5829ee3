/*
 * Answers a collider tagged as the bank: the carrier is set to a yaw of -180, the sack he carries
 * is shown, and the next entry of Sacks is hidden. count1 is the index of that entry and starts
 * again at 0, so the pile empties in list order.
 */
#include "game/characters/scripts1/level_14_1.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

void level_14_1::start() { count1 = 0; }

void level_14_1::on_trigger_enter(Collider& other) {
  if (!other.game_object().compare_tag(tags::bank)) return;
  if (Civilian) {
    Vec3 e = Civilian->euler_angles();
    Civilian->set_euler_angles({e.x, -180, e.z});
  }
  set_active(Sack, true);
  if (count1 <= kSacks - 1) {
    // The count goes up even when the list is short: with two entries, the third arrival hides
    // nothing yet still brings count1 to 3.
    if (count1 >= 0 && count1 < static_cast<int>(Sacks.size()))
      set_active(Sacks[static_cast<size_t>(count1)], false);
    ++count1;
  }
}

void level_14_1::describe(ClassBuilder<level_14_1>& c) {
  using L = level_14_1;
  c.field("anim", &L::anim).field("Civilian", &L::Civilian).field("Sack", &L::Sack).field("Sacks", &L::Sacks);
  c.field("count1", &L::count1);
}

}  // namespace game
