/*
 * Swaps two objects when a collider tagged Civilian enters the trigger: p2 stays hidden from start
 * until then, and p1 is hidden as p2 appears. Later entries set the same states again.
 */
#include "game/characters/scripts1/level_2.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

void level_2::start() { set_active(p2, false); }

void level_2::on_trigger_enter(eng::Collider& other) {
  if (!other.game_object().compare_tag(tags::Civilian)) return;
  set_active(p1, false);
  set_active(p2, true);
}

void level_2::describe(eng::ClassBuilder<level_2>& c) {
  c.field("p1", &level_2::p1).field("p2", &level_2::p2);
}

}  // namespace game
