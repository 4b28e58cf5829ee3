/*
 * Runs two separate reactions to one trigger, chosen by the tag of what enters. A rope collider
 * swaps the rope objects and starts the climbing animation; a civilian starts wait(), which swaps
 * the figures and passes on to wait1() for the loss. Neither reaction checks that the other has
 * happened.
 */
#include "game/characters/scripts1/level_11.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/FirstGenerationWatcher.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

void level_11::start() {
  set_active(rp1, true);
  set_active(rp2, false);
}

void level_11::on_trigger_enter(Collider& other) {
  if (other.game_object().compare_tag(tags::Rope)) {
    set_active(rp2, true);
    set_active(rp1, false);
    if (anim) anim->set_bool("rope_climb", true);
  } else if (other.game_object().compare_tag(tags::Civilian)) {
    start_sequence("wait");
  }
}

Sequence level_11::wait() {
  if (cabin)
    if (auto* box = cabin->get_component<BoxCollider>()) box->set_enabled(false);
  // The eng:: is needed: inside this class a plain wait names the member sequence, which hides the
  // engine's function.
  co_await eng::wait(kClimb);
  set_active(ch1, false);
  set_active(rp2, false);
  set_active(ch2, true);
  start_sequence("wait1");
}

// The result screen acts on the first result only: a mission won meanwhile stays won.
Sequence level_11::wait1() {
  // Added to the 17 seconds of wait(), these 12 bring the loss 29 seconds after the civilian
  // enters.
  co_await eng::wait(kEscape);
  FirstGenerationWatcher::write_result(app(), false);
  FirstGenerationWatcher::explain_failure(app(), FirstGenerationWatcher::kGotAway);
}

void level_11::describe(ClassBuilder<level_11>& c) {
  using L = level_11;
  c.field("anim", &L::anim)
      .field("ch1", &L::ch1)
      .field("ch2", &L::ch2)
      .field("rp1", &L::rp1)
      .field("rp2", &L::rp2)
      .field("cabin", &L::cabin);
  c.op("wait", &L::wait).op("wait1", &L::wait1);
}

}  // namespace game
