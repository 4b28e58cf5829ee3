/*
 * Sets the two characters' opening animation flags, then waits for a body shot to set the hostage
 * running.
 */
#include "game/characters/scripts1/level_13.h"

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/PersonSteps.h"
#include "game/mission/shot/Hit_Body.h"  // a body shot frees the hostage

namespace game {

void level_13::start() {
  set_flag(male.get(), "villian");
  if (female2) female2->set_bool("victim", true);
}

void level_13::update() {
  // A reference, so the reset below clears the shared flag itself; with a copy, one shot would set
  // the animation again every frame.
  bool& body_shot = app().statics<Hit_BodyStatics>().body_shot;
  if (!body_shot) return;
  body_shot = false;
  if (female2) female2->set_bool("hostage_run", true);
}

void level_13::describe(eng::ClassBuilder<level_13>& c) {
  c.field("male", &level_13::male)
      .field("male_ragdoll", &level_13::male_ragdoll)
      .field("female2", &level_13::female2);
}

}  // namespace game
