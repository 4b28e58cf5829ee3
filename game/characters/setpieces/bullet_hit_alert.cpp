/*
 * Passes a bullet's entry into this trigger on to the Enemy component of the object that the enemy
 * field refers to, with no search through the parents. Colliders with another tag are ignored.
 */
#include "game/characters/setpieces/bullet_hit_alert.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/walkers/Enemy.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

void bullet_hit_alert::on_trigger_enter(Collider& other) {
  if (other.game_object().tag() != tags::Bullet) return;
  // An empty reference and an object without an Enemy both end up as null, so one message covers
  // both.
  Enemy* guard = enemy ? enemy->get_component<Enemy>() : nullptr;
  if (guard)
    guard->AlertEnemy();
  else
    log().error("bullet_hit_alert on \"" + game_object().path() +
                "\": its enemy is gone or is no guard (Enemy); nobody is alerted");
}

void bullet_hit_alert::describe(ClassBuilder<bullet_hit_alert>& c) {
  c.field("enemy", &bullet_hit_alert::enemy);
}

}  // namespace game
