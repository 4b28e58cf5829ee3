/*
 * An alert takes the guard from the base patrol into a chase: AlertEnemy turns it, fires the one
 * shot and sets FollowPlayer, which update reads each frame to choose between standing to fire and
 * running. EnemyHit latches dead_, which the alert and the shot check first, and clears
 * FollowPlayer so that update does nothing more.
 */
#include "game/characters/walkers/Enemy.h"

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Visual.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"
#include "game/rules/GamePlay.h"

namespace game {

using namespace eng;

std::optional<float> Enemy::miss_offset(float r) {
  // A draw of 0.6 gives +1 and a draw of 0.8 gives -2; exactly 0.65 already counts as the wider
  // miss.
  if (r < 0.5f) return std::nullopt;
  return r < 0.65f ? 1.0f : -2.0f;
}

void Enemy::start() {
  PatrolWalker::start();
  if (!game) game = app().find_object_of_type<GamePlay>();
}

void Enemy::update() {
  if (!FollowPlayer) return;
  set_flag("Walk", false);
  set_flag("Fire", true);
  GameObject* target = Player_.get();
  if (target && distance(game_object().position(), target->position()) < kFireRange) {
    if (!in_state("Fire")) {
      // Speed 0 halts the agent without disabling it. This repeats only until the animator reaches
      // Fire.
      set_agent_speed(0);
      set_flag("Fire", true);
    }
    return;
  }
  // Speed and agent are set up until the animator reaches Run; the destination below is renewed on
  // every chasing frame, because the target moves.
  if (!in_state("Run")) {
    set_flag("Fire", false);
    set_agent_speed(kChaseSpeed);
    if (NavAgent* a = naveagent.get(); a && !a->enabled()) a->set_enabled(true);
  }
  walk_to(target);
}

void Enemy::AlertEnemy() {
  if (dead_) return;
  // The alert may come during a waypoint pause, which has the agent switched off.
  set_agent_enabled(true);
  face(app().find_with_tag(tags::Player));
  FireBullet();
  FollowPlayer = true;
}

void Enemy::FireBullet() {
  if (dead_) return;
  GameObject& self = game_object();
  face(app().find_with_tag(tags::Player));
  const float r = random().value();
  GameObject* point = OwnFirePoint.get();
  GameObject* shot = nullptr;
  if (Bullet.empty() || !point)
    log().error(std::string(class_name()) + " on \"" + self.path() +
                "\": no bullet or fire point to shoot with");
  else
    shot = app().spawn(Bullet.path, point->position(), point->rotation());
  if (GameObject* hit = app().find_with_tag(tags::Hit)) {
    face(hit);
    if (shot) {
      Vec3 aim = hit->position();
      // The offset goes on x and z but not on height, so a -2 miss passes about 2.8 units from the
      // aim point along the ground.
      if (std::optional<float> d = miss_offset(r)) aim = {aim.x + *d, aim.y, aim.z + *d};
      shot->look_at(aim);
    }
  }
  play_sound(Shoot, kShotVolume);
}

void Enemy::EnemyHit() {
  if (dead_) return;
  // Set before anything else, so that a second hit cannot count the guard down twice.
  dead_ = true;
  stop_sequence("StopAndMOveToNextPoint");
  FollowPlayer = false;
  if (Animator* a = EnemyAnim.get()) a->set_enabled(false);
  play_sound(EnemyDie, 1);
  if (GamePlay* g = game.get())
    g->enemyLeft();
  else
    log().error(std::string(class_name()) + " on \"" + game_object().path() +
                "\": no play controller (GamePlay) in the scene to count it down");
  set_agent_enabled(false);
  // Its marker on the map: the first flat sprite on the guard or below it.
  for (Visual* v : game_object().get_components_in_children<Visual>())
    if (v->shape == Shape::Quad) {
      v->visible = false;
      break;
    }
}

void Enemy::describe(ClassBuilder<Enemy>& c) {
  c.field("OwnFirePoint", &Enemy::OwnFirePoint).field("Bullet", &Enemy::Bullet);
  c.base<PatrolWalker>();
  c.field("game", &Enemy::game)
      .op("AlertEnemy", &Enemy::AlertEnemy)
      .op("FireBullet", &Enemy::FireBullet)
      .op("EnemyHit", &Enemy::EnemyHit);
}

}  // namespace game
