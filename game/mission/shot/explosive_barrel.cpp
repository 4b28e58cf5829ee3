#include "game/mission/shot/explosive_barrel.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/mission/shot/BreakableBarrel.h"
#include "game/mission/shot/DamageManager.h"

namespace game {

using namespace eng;

void explosive_barrel::explode() {
  // A barrel goes up once; shooting its remains does nothing more.
  if (exploded_) return;
  exploded_ = true;
  log().info("explode");
  if (auto* breakable = get_component<BreakableBarrel>()) breakable->Break();
  std::vector<DamageManager*> caught;
  for (Collider* c : app().system<PhysicsWorld>().overlap_sphere(game_object().position(), radius)) {
    auto* receiver = c->game_object().get_component<DamageManager>();
    // A character with several colliders on its own object still takes one blast.
    if (!receiver || std::find(caught.begin(), caught.end(), receiver) != caught.end()) continue;
    caught.push_back(receiver);
    // Below 0 is allowed: the character's own death check runs on its next frame.
    receiver->hp -= kBlastDamage;
  }
}

void explosive_barrel::describe(ClassBuilder<explosive_barrel>& c) {
  c.field("radius", &explosive_barrel::radius).op("explode", &explosive_barrel::explode);
}

}  // namespace game
