/*
 * Alerts the Enemy on this object or above it from two sources: a ray cast forward each frame and
 * a bullet entering the trigger. A ray hit must carry the tag from sight_tag(), and
 * after_sighting() then lets a subclass react; the bullet path uses neither hook.
 */
#include "game/characters/setpieces/DetectAndAlert.h"

#include <optional>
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

std::string_view DetectAndAlert::sight_tag() const { return tags::Player; }

// A guard who keeps the player in sight is alerted again every frame.
void DetectAndAlert::update() {
  GameObject& self = game_object();
  std::optional<RaycastHit> hit = app().system<PhysicsWorld>().raycast(Ray{self.position(), self.forward()},
                                                                       static_cast<float>(distance));
  // Just the one hit the ray returns is tested, so when that is a wall, a player behind it raises
  // no alert.
  if (!hit || !hit->collider || hit->collider->game_object().tag() != sight_tag()) return;
  alert_guard();
  // Comes last because an override may destroy this object, as DetectAndAlert1 does.
  after_sighting();
}

void DetectAndAlert::on_trigger_enter(Collider& other) {
  if (other.game_object().tag() == tags::Bullet) alert_guard();
}

void DetectAndAlert::alert_guard() {
  Enemy* guard = game_object().get_component_in_parent<Enemy>();
  if (!guard) {
    log().error(std::string(class_name()) + " on \"" + game_object().path() +
                "\": no guard (Enemy) on it or above it; nobody is alerted");
    return;
  }
  guard->AlertEnemy();
}

void DetectAndAlert::describe(ClassBuilder<DetectAndAlert>& c) {
  c.field("distance", &DetectAndAlert::distance);
}

}  // namespace game
