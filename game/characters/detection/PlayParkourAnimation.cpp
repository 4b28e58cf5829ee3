/*
 * On contact with an object named "Run", sets the "Run" flag of the Animator on its own object
 * and, unless rotate_object_bycursor is set, fixes its heading.
 */
#include "game/characters/detection/PlayParkourAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void PlayParkourAnimation::on_trigger_enter(Collider& other) {
  if (other.game_object().name() != "Run") return;
  if (Animator* anim = game_object().get_component<Animator>()) anim->set_bool("Run", true);
  // This replaces all three angles, so a tilt he had before is lost too.
  if (!rotate_object_bycursor) game_object().set_euler_angles({0, -90, 0});
}

void PlayParkourAnimation::describe(ClassBuilder<PlayParkourAnimation>& c) {
  c.field("rotate_object_bycursor", &PlayParkourAnimation::rotate_object_bycursor);
}

}  // namespace game
