/*
 * Ties colliders to the physics world: enabling one registers it, disabling or destroying it takes
 * it out, and each concrete type supplies a local shape that the base class places in the world on
 * demand.
 */
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace eng {

WorldShape Collider::world_shape() const {
  const GameObject& obj = game_object();
  // Built afresh from the object's current pose and scale on each call, so a caller that moves the
  // object must ask again.
  return to_world(shape(), {obj.position(), obj.rotation()}, obj.lossy_scale());
}

Aabb Collider::bounds() const { return world_aabb(world_shape()); }

Rigidbody* Collider::attached_rigidbody() const { return game_object().get_component_in_parent<Rigidbody>(); }

void Collider::on_enable() { app().system<PhysicsWorld>().add(*this); }

void Collider::on_disable() {
  // The world may be absent here, unlike in on_enable(), and then there is nothing to leave.
  if (PhysicsWorld* world = app().find_system<PhysicsWorld>()) world->remove(*this);
}

void Collider::on_destroy() {
  if (PhysicsWorld* world = app().find_system<PhysicsWorld>()) world->remove(*this);
}

// Holds just the fields shared by every shape; the derived versions name Collider as base and add
// their own dimensions.
void Collider::describe(ClassBuilder<Collider>& c) {
  c.field("center", &Collider::center).field("is_trigger", &Collider::is_trigger);
}

ShapeDesc BoxCollider::shape() const { return ShapeDesc::box(size, center); }

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
  c.base<Collider>().field("size", &BoxCollider::size);
}

ShapeDesc SphereCollider::shape() const { return ShapeDesc::sphere(radius, center); }

void SphereCollider::describe(ClassBuilder<SphereCollider>& c) {
  c.base<Collider>().field("radius", &SphereCollider::radius);
}

ShapeDesc CapsuleCollider::shape() const { return ShapeDesc::capsule(radius, height, direction, center); }

void CapsuleCollider::describe(ClassBuilder<CapsuleCollider>& c) {
  c.base<Collider>()
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

}  // namespace eng
