#include "game/armory/cues/self_off.h"

#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

// Every showing schedules its own turn-off, also while an earlier one is still waiting: the first
// that comes due hides the object.
void self_off::on_enable() { invoke("turn_off", self_off_val); }

void self_off::turn_off() { game_object().set_active(false); }

void self_off::describe(ClassBuilder<self_off>& c) {
  c.field("self_off_val", &self_off::self_off_val).op("turn_off", &self_off::turn_off);
}

}  // namespace game
