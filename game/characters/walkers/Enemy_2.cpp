/*
 * Overriding chase_tag makes the base's on_create fill Player_ with the object that the inherited
 * update chases; the alert only sets FollowPlayer and leaves out the base's shot.
 */
#include "game/characters/walkers/Enemy_2.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

std::string_view Enemy_2::chase_tag() const { return tags::Terrorist; }

void Enemy_2::AlertEnemy() {
  if (dead_) return;
  set_agent_enabled(true);
  face(app().find_with_tag(tags::Player));
  FollowPlayer = true;
}

void Enemy_2::describe(ClassBuilder<Enemy_2>& c) {
  c.base<Enemy>();
  c.op("AlertEnemy", &Enemy_2::AlertEnemy);
}

}  // namespace game
