/*
 * Break swaps the barrel for its blast, and the broken flag turns later calls into no-ops.
 */
#include "game/mission/shot/BreakableBarrel.h"

#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void BreakableBarrel::Break() {
  if (broken) return;
  broken = true;
  GameObject& barrel = game_object();
  if (!explosion.empty()) app().spawn(explosion.path, barrel.position(), barrel.rotation());
  // Only the colliders and the children are switched off; the barrel's own object is not
  // deactivated, so this component stays with broken set.
  for (Collider* c : barrel.get_components<Collider>()) c->set_enabled(false);
  for (GameObject* part : barrel.children()) part->set_active(false);
}

void BreakableBarrel::describe(ClassBuilder<BreakableBarrel>& c) {
  c.field("explosion", &BreakableBarrel::explosion)
      .field("broken", &BreakableBarrel::broken)
      .op("Break", &BreakableBarrel::Break);
}

}  // namespace game
