/*
 * Plays a timed set piece when the player enters the trigger, then writes a win. start() sets the
 * scene as it was before the blast, on_trigger_enter() starts blast(), and blast() hands over to
 * blast1() for the camera and the result. With waits of 11 and 4 seconds, the result comes about
 * 15 seconds after the entry.
 */
#include "game/characters/scripts1/level_10.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/FirstGenerationWatcher.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

void level_10::start() {
  for (auto* o : {&Explosion_1, &Explosion_2, &Explosion_3, &fire1, &fire2, &building_2, &cam})
    set_active(*o, false);
  set_active(building_1, true);
}

void level_10::on_trigger_enter(Collider& other) {
  if (other.game_object().compare_tag(tags::Player)) start_sequence("blast");
}

Sequence level_10::blast() {
  if (auds) auds->play();
  co_await wait(kCharge);
  // The camera is left out of this list, though start() hides it with the others, because blast1()
  // switches it on and off itself.
  for (auto* o : {&Explosion_1, &Explosion_2, &Explosion_3, &fire1, &fire2}) set_active(*o, true);
  set_active(building_1, false);
  set_active(building_2, true);
  start_sequence("blast1");
}

Sequence level_10::blast1() {
  set_active(cam, true);
  co_await wait(kBlastCamera);
  set_active(cam, false);
  FirstGenerationWatcher::write_result(app(), true);
}

void level_10::describe(ClassBuilder<level_10>& c) {
  using L = level_10;
  c.field("Explosion_1", &L::Explosion_1)
      .field("Explosion_2", &L::Explosion_2)
      .field("Explosion_3", &L::Explosion_3)
      .field("fire1", &L::fire1)
      .field("fire2", &L::fire2)
      .field("building_1", &L::building_1)
      .field("building_2", &L::building_2)
      .field("cam", &L::cam)
      .field("auds", &L::auds);
  // These are the same strings that start_sequence() is given, so a renamed sequence must change
  // in both places.
  c.op("blast", &L::blast).op("blast1", &L::blast1);
}

}  // namespace game
