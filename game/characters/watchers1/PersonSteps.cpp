/*
 * Looks up a person's animator or navigation agent afresh on each call and changes it, keeping no
 * state between calls.
 */
#include "game/characters/watchers1/PersonSteps.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"

namespace game {

eng::Animator* animator_of(eng::GameObject* person) {
  if (!person) return nullptr;
  return person->get_component_in_children<eng::Animator>(true);
}

// Can only raise a flag; nothing here sets one back to false.
void set_flag(eng::GameObject* person, std::string_view flag) {
  if (eng::Animator* a = animator_of(person)) a->set_bool(flag, true);
}

void fire_trigger(eng::GameObject* person, std::string_view trigger) {
  if (eng::Animator* a = animator_of(person)) a->set_trigger(trigger);
}

void set_agent(eng::GameObject* person, bool on) {
  if (!person) return;
  // Looks on the person itself, whereas the animator may sit on a child.
  if (auto* agent = person->get_component<eng::NavAgent>()) agent->set_enabled(on);
}

}  // namespace game
