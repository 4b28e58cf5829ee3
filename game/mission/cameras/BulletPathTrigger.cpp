/*
 * Filters trigger entries down to the bullet and hands them to the derived class through
 * bullet_passed. The static helpers act on one bystander each and skip an empty handle, so a
 * volume may leave some of its animators unset.
 */
#include "game/mission/cameras/BulletPathTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

void BulletPathTrigger::on_trigger_enter(Collider& other) {
  if (other.game_object().compare_tag(tags::Bullet)) bullet_passed();
}

void BulletPathTrigger::talk(const Ref<Animator>& anim) {
  if (anim) anim->set_bool(kTalk, true);
}

void BulletPathTrigger::turn_and_run(const Ref<Animator>& anim) {
  if (anim) anim->set_trigger(kTurnRun);
}

// The agent is looked up from the animator's object towards its parents, and null means there is
// none to steer.
NavAgent* BulletPathTrigger::agent_of(const Ref<Animator>& anim) {
  return anim ? anim->game_object().get_component_in_parent<NavAgent>() : nullptr;
}

void BulletPathTrigger::set_agent_speed(const Ref<Animator>& anim, float speed) {
  if (NavAgent* agent = agent_of(anim)) agent->speed = speed;
}

void BulletPathTrigger::set_agent_enabled(const Ref<Animator>& anim, bool on) {
  if (NavAgent* agent = agent_of(anim)) agent->set_enabled(on);
}

}  // namespace game
