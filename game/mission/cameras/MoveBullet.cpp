/*
 * Moves a tracer forward and bounds its life from creation: at 15 units a second for 2.5 seconds
 * it covers about 37.5 units.
 */
#include "game/mission/cameras/MoveBullet.h"

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/common/SceneNames.h"

namespace game {

using namespace eng;

void MoveBullet::on_create() { app().destroy(game_object(), kLifetime); }

void MoveBullet::update() { game_object().translate(Vec3::forward() * (kSpeed * time().delta)); }

void MoveBullet::on_trigger_enter(Collider& other) {
  if (other.game_object().name() != names::Trigger) return;
  // With its box off, the tracer cannot enter another trigger while it awaits destruction.
  if (auto* box = get_component<BoxCollider>()) box->set_enabled(false);
  app().destroy(game_object());
}

void MoveBullet::describe(ClassBuilder<MoveBullet>&) {}

}  // namespace game
