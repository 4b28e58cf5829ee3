#include "game/mission/shot/PistolDamage.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/common/Calls.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

namespace {

// The civilian walker behind a collider: on the collider's own object or one of its parents.
GameObject* civilian_of(GameObject& hit) {
  for (GameObject* o = &hit; o; o = o->parent())
    if (find_component(o, "Civilian")) return o;
  return nullptr;
}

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
    if (GameObject* civilian = civilian_of(hit)) {
      call(civilian, "Civilian", "DamageTake", Value(DamageCivil));
      call(civilian, "Civilian", "AlertEnemy");
    }
  }
}

void PistolDamage::describe(ClassBuilder<PistolDamage>& c) {
  c.field("damage", &PistolDamage::damage).field("DamageCivil", &PistolDamage::DamageCivil);
}

}  // namespace game
