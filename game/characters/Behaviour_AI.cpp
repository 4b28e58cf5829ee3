#include "game/characters/Behaviour_AI.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "game/rules/mission_briefing_script.h"  // holds the player rig shooters turn to

namespace game {

using namespace eng;

NavAgent* Behaviour_AI::nav() const { return agent.get(); }
Animator* Behaviour_AI::animator() const { return anim.get(); }

void Behaviour_AI::report_missing(const char* what, const char* op) const {
  log().warning(std::string("Behaviour_AI on \"") + game_object().path() + "\": " + op + " needs " + what +
                ", which is not set; that step is skipped");
}

// For the orders that use the agent without asking whether there is one.
void Behaviour_AI::set_speed(float speed) {
  if (NavAgent* a = nav()) a->speed = speed;
}

void Behaviour_AI::set_anim_bool(const char* name, bool on) {
  if (Animator* a = animator()) a->set_bool(name, on);
}

void Behaviour_AI::on_create() {
  if (!agent) agent = get_component<NavAgent>();
  if (run) run_fun();
  // run_fun clears walk, so a character placed both running and walking runs.
  if (walk) walk_fun();
  if (car_drive) set_speed(kCarDriveSpeed);
  // Comes last so that a vehicle also flagged as a driven car keeps the vehicle speed.
  if (it_is_vehicle) set_speed(kVehicleSpeed);
}

void Behaviour_AI::update() {
  if (!in_moving_mode()) return;
  NavAgent* a = nav();
  if (!a || !a->is_active_and_enabled()) return;
  if (lost_its_path(*a)) {
    resent_ = true;
    a->set_destination(heading_for_);
    return;
  }
  if (goback) return;
  if (!a->path_pending() && a->remaining_distance() < kArriveDistance) GotoNextPoint();
}

// An agent switched off and on again (the briefing does it to everyone) has dropped its path and
// reads as arrived while it stands short of its waypoint; that waypoint is still the one to reach,
// so it is asked for once more instead of passing on to the next.
bool Behaviour_AI::lost_its_path(const NavAgent& a) const {
  if (!heading_ || resent_ || a.has_path() || a.path_pending()) return false;
  const Vec3 off = heading_for_ - game_object().position();
  return std::hypot(off.x, off.z) >= kArriveDistance;
}

void Behaviour_AI::head_for(NavAgent& a, Vec3 target) {
  if (!a.set_destination(target)) return;
  heading_for_ = target;
  heading_ = true;
  resent_ = false;
}

void Behaviour_AI::idle_fun() {}

void Behaviour_AI::run_fun() {
  idle = false;
  walk = false;
  wait_for_bullet = false;
  run = true;
  if (Animator* a = animator()) {
    a->set_enabled(true);
    if (a->get_bool("Walk")) a->set_bool("Walk", false);
    a->set_bool("Run", true);
  }
  if (NavAgent* a = nav()) a->speed = kRunSpeed;
}

void Behaviour_AI::walk_fun() {
  idle = false;
  run = false;
  walk = true;
  if (Animator* a = animator()) a->set_bool("Walk", true);
  if (!nav()) report_missing("a navigation agent", "walk_fun");
  set_speed(kWalkSpeed);
}

void Behaviour_AI::GotoNextPoint() {
  const int n = static_cast<int>(points.size());
  if (n == 0) return;
  NavAgent* a = nav();
  if (!a) return;
  // An index set out of range in the scene is read as its place on the circuit.
  destPoint = ((destPoint % n) + n) % n;
  // A waypoint removed from the scene is passed over, so the circuit goes on with the others.
  if (GameObject* p = points[static_cast<size_t>(destPoint)].get()) head_for(*a, p->position());
  destPoint = (destPoint + 1) % n;
}

void Behaviour_AI::GotoPrevPoint() {
  const int n = static_cast<int>(points.size());
  if (n == 0) return;
  NavAgent* a = nav();
  if (!a) return;
  destPoint = ((destPoint % n) + n) % n;
  if (GameObject* p = points[static_cast<size_t>(destPoint)].get()) head_for(*a, p->position());
  destPoint = destPoint == 0 ? n - 1 : destPoint - 1;
}

// Only the flags: the death of a shot character is played by its hit receivers.
void Behaviour_AI::death_fun() {
  idle = false;
  run = false;
  scared = false;
  walk = false;
  death = true;
}

void Behaviour_AI::panic_fun() {
  walk = false;
  run = false;
  if (!nav()) report_missing("a navigation agent", "panic_fun");
  set_speed(0);
  Animator* a = animator();
  if (!a) {
    report_missing("an animation controller", "panic_fun");
    return;
  }
  a->set_bool("Run", false);
  a->set_bool("Walk", false);
  a->set_bool("Nervous", true);
  a->set_trigger("panic_trig");
}

// goback is never cleared: the character ends its current leg and stays there.
void Behaviour_AI::goback_fun() {
  run = true;
  if (!nav()) report_missing("a navigation agent", "goback_fun");
  set_speed(kRunSpeed);
  goback = true;
  if (!animator()) report_missing("an animation controller", "goback_fun");
  set_anim_bool("Run", true);
}

// The whole object turns, so a character below a high vantage point leans back toward it.
void Behaviour_AI::face_player() {
  mission_briefing_script* briefing = mission_briefing_script::instance(app());
  GameObject* player = briefing ? briefing->player.get() : nullptr;
  if (!player) {
    report_missing("the briefing's player object", "turning to the player");
    return;
  }
  game_object().look_at(player->position());
}

void Behaviour_AI::shoot_at_player() {
  face_player();
  if (gun_mine && gunpoint) gun_mine->set_position_and_rotation(gunpoint->position(), gunpoint->rotation());
  // Every order starts one more muzzle loop, as the game does.
  invoke("OnMuzzle", kFirstMuzzleDelay);
  if (!animator()) report_missing("an animation controller", "shoot_at_player");
  set_anim_bool("Shoot", true);
}

void Behaviour_AI::shoot_at_player_fun2() {
  face_player();
  if (gun_mine && gun_mine_2) {
    if (NavAgent* a = nav()) {
      walk = false;
      set_anim_bool("Walk", false);
      run = false;
      a->speed = 0;
    }
    gun_mine->set_active(false);
    gun_mine_2->set_active(true);
  }
  // The loop keeps toggling the flash of the now hidden first weapon, as the game does.
  invoke("OnMuzzle", kFirstMuzzleDelay);
  if (!animator()) report_missing("an animation controller", "shoot_at_player_fun2");
  set_anim_bool("Shoot", true);
}

void Behaviour_AI::wait_for_bullet_fun() {
  wait_for_bullet = true;
  if (NavAgent* a = nav()) a->speed = 0;
  // A disabled controller holds the pose for the bullet camera.
  if (Animator* a = animator()) a->set_enabled(false);
}

void Behaviour_AI::passive_enemy_death_fun() {
  death = true;
  if (NavAgent* a = nav()) a->speed = 0;
  if (!animator()) report_missing("an animation controller", "passive_enemy_death_fun");
  set_anim_bool("Die", true);
  GameObject* shown = game_object().child(kPassiveDeathChild);
  if (!shown) {
    report_missing("a fourth child object", "passive_enemy_death_fun");
    return;
  }
  shown->set_active(true);
}

void Behaviour_AI::death_target_with_passive_fun() {
  invoke("death_target_with_passive_fun_invoke", kPassiveDeathDelay);
}

void Behaviour_AI::death_target_with_passive_fun_invoke() { passive_enemy_death_fun(); }

// The halt comes 4 s later whatever the character was told meanwhile.
void Behaviour_AI::halt_every_one() { invoke("halt_invoke", kHaltDelay); }

void Behaviour_AI::halt_invoke() {
  idle = false;
  run = false;
  walk = false;
  if (NavAgent* a = nav()) a->speed = 0;
  if (Animator* a = animator()) a->set_enabled(false);
}

void Behaviour_AI::halt_car() {
  if (NavAgent* a = nav()) a->speed = 0;
}

void Behaviour_AI::halt_not_car() {
  if (NavAgent* a = nav()) a->speed = kVehicleSpeed;
}

void Behaviour_AI::halt_position_only() {
  if (NavAgent* a = nav()) a->speed = 0;
}

void Behaviour_AI::OnMuzzle() {
  GameObject* flash = gun_mine ? gun_mine->child(0) : nullptr;
  // Without a flash to show the loop ends here.
  if (!flash) {
    report_missing("a weapon with a muzzle flash as its first child", "OnMuzzle");
    return;
  }
  flash->set_active(true);
  invoke("OffMuzzle", kMuzzleOnTime);
}

void Behaviour_AI::OffMuzzle() {
  GameObject* flash = gun_mine ? gun_mine->child(0) : nullptr;
  if (!flash) {
    report_missing("a weapon with a muzzle flash as its first child", "OffMuzzle");
    return;
  }
  flash->set_active(false);
  invoke("OnMuzzle", kMuzzleOffTime);
}

void Behaviour_AI::describe(ClassBuilder<Behaviour_AI>& c) {
  c.field("points", &Behaviour_AI::points)
      .field("destPoint", &Behaviour_AI::destPoint)
      .field("agent", &Behaviour_AI::agent)
      .field("anim", &Behaviour_AI::anim)
      .field("idle", &Behaviour_AI::idle)
      .field("death", &Behaviour_AI::death)
      .field("run", &Behaviour_AI::run)
      .field("scared", &Behaviour_AI::scared)
      .field("walk", &Behaviour_AI::walk)
      .field("goback", &Behaviour_AI::goback)
      .field("wait_for_bullet", &Behaviour_AI::wait_for_bullet)
      .field("can_run", &Behaviour_AI::can_run)
      .field("can_getscared", &Behaviour_AI::can_getscared)
      .field("can_walk", &Behaviour_AI::can_walk)
      .field("car_drive", &Behaviour_AI::car_drive)
      .field("can_shoot", &Behaviour_AI::can_shoot)
      .field("can_die_with_passive", &Behaviour_AI::can_die_with_passive)
      .field("can_go_back", &Behaviour_AI::can_go_back)
      .field("it_is_vehicle", &Behaviour_AI::it_is_vehicle)
      .field("gun_mine", &Behaviour_AI::gun_mine)
      .field("gunpoint", &Behaviour_AI::gunpoint)
      .field("gun_mine_2", &Behaviour_AI::gun_mine_2)
      .op("idle_fun", &Behaviour_AI::idle_fun)
      .op("run_fun", &Behaviour_AI::run_fun)
      .op("walk_fun", &Behaviour_AI::walk_fun)
      .op("GotoNextPoint", &Behaviour_AI::GotoNextPoint)
      .op("GotoPrevPoint", &Behaviour_AI::GotoPrevPoint)
      .op("death_fun", &Behaviour_AI::death_fun)
      .op("panic_fun", &Behaviour_AI::panic_fun)
      .op("goback_fun", &Behaviour_AI::goback_fun)
      .op("shoot_at_player", &Behaviour_AI::shoot_at_player)
      .op("shoot_at_player_fun2", &Behaviour_AI::shoot_at_player_fun2)
      .op("wait_for_bullet_fun", &Behaviour_AI::wait_for_bullet_fun)
      .op("passive_enemy_death_fun", &Behaviour_AI::passive_enemy_death_fun)
      .op("death_target_with_passive_fun", &Behaviour_AI::death_target_with_passive_fun)
      .op("death_target_with_passive_fun_invoke", &Behaviour_AI::death_target_with_passive_fun_invoke)
      .op("halt_every_one", &Behaviour_AI::halt_every_one)
      .op("halt_invoke", &Behaviour_AI::halt_invoke)
      .op("halt_car", &Behaviour_AI::halt_car)
      .op("halt_not_car", &Behaviour_AI::halt_not_car)
      .op("halt_position_only", &Behaviour_AI::halt_position_only)
      .op("OnMuzzle", &Behaviour_AI::OnMuzzle)
      .op("OffMuzzle", &Behaviour_AI::OffMuzzle);
}

}  // namespace game
