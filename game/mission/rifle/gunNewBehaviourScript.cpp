/*
 * Runs an endless firing sequence from start: raise the animator's fire flag, wait, launch a
 * bullet from the start point by a forward force, lower the flag. The animator, bullet and start
 * point may each be missing, and the cycle still goes on.
 */
#include "game/mission/rifle/gunNewBehaviourScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void gunNewBehaviourScript::start() { start_sequence("Fire"); }

Sequence gunNewBehaviourScript::Fire() {
  while (true) {
    if (auto* animator = get_component<Animator>()) animator->set_bool(kFireFlag, true);
    co_await wait(kFireInterval);
    if (!bullet.empty() && start_point) {
      GameObject& from = *start_point;
      if (GameObject* shot = app().spawn(bullet.path, from.position(), from.rotation()))
        if (auto* body = shot->get_component<Rigidbody>()) body->add_force(from.forward() * bullet_force);
    }
    if (auto* animator = get_component<Animator>()) animator->set_bool(kFireFlag, false);
    // Keeps the flag down until the next frame; without this pause the loop would raise it again
    // at once.
    co_await next_frame();
  }
}

void gunNewBehaviourScript::describe(ClassBuilder<gunNewBehaviourScript>& c) {
  c.field("bullet", &gunNewBehaviourScript::bullet)
      .field("start_point", &gunNewBehaviourScript::start_point)
      .field("bullet_force", &gunNewBehaviourScript::bullet_force)
      .op("Fire", &gunNewBehaviourScript::Fire);
}

}  // namespace game
