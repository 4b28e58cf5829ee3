/*
 * Steps the registered components once per update with the game clock's delta, animators before
 * animations. Components join through add and leave through remove, and a reference whose object
 * is gone is dropped at the end of the update.
 */
#include "engine/anim/AnimSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/RefList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/StepFaults.h"

namespace eng {

void AnimSystem::add(Animator& a) { add_once(animators_, a); }
void AnimSystem::remove(Animator& a) { std::erase(animators_, Ref<Animator>(&a)); }
void AnimSystem::add(Animation& a) { add_once(animations_, a); }
void AnimSystem::remove(Animation& a) { std::erase(animations_, Ref<Animation>(&a)); }

void AnimSystem::update() {
  const float dt = app_.clock().delta;
  StepFaults faults;
  // Walking a copy keeps the loop valid if a step adds or removes a component, which changes the
  // member list.
  std::vector<Ref<Animator>> animators = animators_;
  for (const auto& r : animators) {
    Animator* a = r.get();
    if (!a || !a->is_active_and_enabled()) continue;
    faults.run(*a, "animation", [&] { a->evaluate(dt); });
  }
  std::vector<Ref<Animation>> animations = animations_;
  for (const auto& r : animations) {
    Animation* a = r.get();
    if (!a || !a->is_active_and_enabled()) continue;
    faults.run(*a, "animation", [&] { a->advance(dt); });
  }
  faults.disable_all(app_);
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
}

}  // namespace eng
