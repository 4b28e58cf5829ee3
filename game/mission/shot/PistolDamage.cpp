#include "game/mission/shot/PistolDamage.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/walkers/Civilian.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

namespace {

void disable_box(GameObject& self) {
  if (auto* box = self.get_component<BoxCollider>()) box->set_enabled(false);
}

}  // namespace

void PistolDamage::on_trigger_enter(Collider& other) {
  GameObject& hit = other.game_object();
  if (hit.compare_tag(tags::Enemy)) {
    disable_box(game_object());
  } else if (hit.compare_tag(tags::Civilian)) {
    disable_box(game_object());
    // The civilian walker behind the collider: on the collider's own object or one of its parents.
    if (Civilian* civilian = hit.get_component_in_parent<Civilian>()) {
      civilian->DamageTake(DamageCivil);
      civilian->AlertEnemy();
    }
  }
}

void PistolDamage::describe(ClassBuilder<PistolDamage>& c) {
  c.field("damage", &PistolDamage::damage).field("DamageCivil", &PistolDamage::DamageCivil);
}

}  // namespace game
