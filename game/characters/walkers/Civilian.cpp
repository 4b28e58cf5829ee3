/*
 * Switches a patrolling walker between its loop and a flight. An alert clears the flag and runs
 * Anim1 toward the refuge; entering a volume tagged Running sets the flag again and hands the
 * walker back to the base class's pause. Running out of health takes it off its patrol and, after
 * a delay, switches the object off.
 */
#include "game/characters/walkers/Civilian.h"

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

void Civilian::on_trigger_enter(Collider& other) {
  PatrolWalker::on_trigger_enter(other);
  if (other.game_object().tag() != tags::Running) return;
  flag = true;
  set_agent_speed(kAfterFleeSpeed);
  set_flag("RunT", false);
  // The base pause brings it back to its loop: it stands for 3 s, then heads for the next waypoint
  // at the speed set above.
  start_pause();
}

void Civilian::AlertEnemy() {
  if (!flag || Health <= 0) return;
  flag = false;
  set_flag("Run", true);
  // With the agent off the body stays in place until Anim1 turns it on again after the start-up
  // second.
  set_agent_enabled(false);
  start_sequence("Anim1", Anim1());
}

Sequence Civilian::Anim1() {
  co_await wait(kStartUp);
  set_flag("Run", false);
  set_flag("RunT", true);
  set_agent_enabled(true);
  walk_to(Running.get());
  set_agent_speed(kFleeSpeed);
}

void Civilian::DamageTake(float Damage) {
  Health -= Damage;
  if (Health <= 0) EnemyHit();
}

void Civilian::EnemyHit() {
  stop_sequence("StopAndMOveToNextPoint");
  FollowPlayer = false;
  if (Animator* a = EnemyAnim.get()) a->set_enabled(false);
  play_sound(EnemyDie, 1);
  set_agent_enabled(false);
  if (GameObject* b = Blood.get()) b->set_active(true);
  start_sequence("Timer", Timer());
}

Sequence Civilian::Timer() {
  co_await wait(kRemoval);
  game_object().set_active(false);
}

void Civilian::describe(ClassBuilder<Civilian>& c) {
  c.base<PatrolWalker>();
  c.field("Health", &Civilian::Health)
      .field("Blood", &Civilian::Blood)
      .field("flag", &Civilian::flag)
      .field("Running", &Civilian::Running)
      .op("AlertEnemy", &Civilian::AlertEnemy)
      .op("DamageTake", &Civilian::DamageTake)
      .op("EnemyHit", &Civilian::EnemyHit)
      .op("Anim1", &Civilian::Anim1)
      .op("Timer", &Civilian::Timer);
}

}  // namespace game
