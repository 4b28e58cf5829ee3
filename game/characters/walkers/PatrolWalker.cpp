/*
 * Runs a walk-and-pause cycle driven by triggers: the agent is sent to a waypoint, entering a
 * WalkPoint volume starts the pause, and the pause steps the index and sends the agent on.
 * FollowPlayer is the switch shared with a subclass's chase; a pause begun while it is set ends at
 * once. The small helpers check for the animator, agent and sound source, so a walker without one
 * of them just skips that part.
 */
#include "game/characters/walkers/PatrolWalker.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

void PatrolWalker::on_create() {
  naveagent = game_object().get_component<NavAgent>();
  // This goes through naveagent, so the agent has to be fetched first.
  walk_to_current_point();
  // chase_tag is virtual, so a subclass changes the target without repeating this lookup.
  Player_ = app().find_with_tag(chase_tag());
}

void PatrolWalker::start() {
  if (!EnemyAnim) EnemyAnim = game_object().get_component<Animator>();
}

std::string_view PatrolWalker::chase_tag() const { return tags::Player; }

void PatrolWalker::on_trigger_enter(Collider& other) {
  if (other.game_object().tag() == tags::WalkPoint) start_pause();
}

// Started under a name so that a fallen walker can stop it by that name; left waiting, it would
// turn the agent back on and walk him away.
void PatrolWalker::start_pause() { start_sequence("StopAndMOveToNextPoint", StopAndMOveToNextPoint()); }

Sequence PatrolWalker::StopAndMOveToNextPoint() {
  if (FollowPlayer) co_return;
  currentwalkpoint += 1;
  set_flag("Idle", true);
  // With four points the index goes 3, 4, then back to 0. An empty list also ends at 0, and
  // walk_to_current_point then sends the agent nowhere.
  if (currentwalkpoint >= static_cast<int>(WalkingPoint.size())) currentwalkpoint = 0;
  set_agent_enabled(false);
  co_await wait(kWaypointPause);
  set_flag("Idle", false);
  set_agent_enabled(true);
  walk_to_current_point();
}

void PatrolWalker::PlayerDied() {
  FollowPlayer = false;
  // A walker still on its loop keeps its flags; only one caught firing or running is put to idle.
  if (in_state("Fire") || in_state("Run")) {
    set_flag("Fire", false);
    set_flag("Run", false);
    set_flag("Idle", true);
  }
}

void PatrolWalker::set_flag(std::string_view flag, bool on) {
  if (Animator* a = EnemyAnim.get()) a->set_bool(flag, on);
}

bool PatrolWalker::in_state(std::string_view state) const {
  const Animator* a = EnemyAnim.get();
  return a && a->is_name(state);
}

void PatrolWalker::set_agent_enabled(bool on) {
  if (NavAgent* a = naveagent.get()) a->set_enabled(on);
}

void PatrolWalker::set_agent_speed(float speed) {
  if (NavAgent* a = naveagent.get()) a->speed = speed;
}

void PatrolWalker::walk_to(const GameObject* where) {
  NavAgent* a = naveagent.get();
  if (a && where) a->set_destination(where->position());
}

void PatrolWalker::walk_to_current_point() {
  if (WalkingPoint.empty()) return;
  // The index is a registered field and may start out of range: 5 with three waypoints is logged
  // and becomes 0, which keeps the access below inside the list.
  if (currentwalkpoint < 0 || currentwalkpoint >= static_cast<int>(WalkingPoint.size())) {
    log().error(std::string(class_name()) + " on \"" + game_object().path() + "\": waypoint " +
                std::to_string(currentwalkpoint) + " is not one of its " +
                std::to_string(WalkingPoint.size()) + "; it starts from the first");
    currentwalkpoint = 0;
  }
  walk_to(WalkingPoint[static_cast<size_t>(currentwalkpoint)].get());
}

void PatrolWalker::face(const GameObject* target) {
  if (!target) return;
  GameObject& self = game_object();
  const Vec3 at = target->position();
  // A target straight above or below gives no horizontal direction to turn to, so the walker keeps
  // its facing.
  if (Vec3(at.x - self.position().x, 0, at.z - self.position().z).length() > 1e-4f)
    self.look_at({at.x, self.position().y, at.z});
}

void PatrolWalker::play_sound(const std::string& clip, float volume) {
  AudioSource* s = game_object().get_component<AudioSource>();
  if (!s) return;
  // The volume is set on the source itself and stays there afterwards, even when the clip name is
  // empty and nothing is played.
  s->volume = volume;
  if (!clip.empty()) s->play_one_shot(clip);
}

void PatrolWalker::describe(ClassBuilder<PatrolWalker>& c) {
  c.field("EnemyAnim", &PatrolWalker::EnemyAnim)
      .field("WalkingPoint", &PatrolWalker::WalkingPoint)
      .field("naveagent", &PatrolWalker::naveagent)
      .field("currentwalkpoint", &PatrolWalker::currentwalkpoint)
      .field("Player_", &PatrolWalker::Player_)
      .field("FollowPlayer", &PatrolWalker::FollowPlayer)
      .field("EnemyDie", &PatrolWalker::EnemyDie)
      .field("Shoot", &PatrolWalker::Shoot)
      .op("StopAndMOveToNextPoint", &PatrolWalker::StopAndMOveToNextPoint)
      .op("PlayerDied", &PatrolWalker::PlayerDied);
}

}  // namespace game
