/*
 * Registers the collider, rigid body, character controller and wheel types with the class
 * registry, each under a string equal to its type name.
 */
#include "engine/EngineClasses.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"

namespace eng {

void register_physics_classes(ClassRegistry& reg) {
  reg.add<BoxCollider>("BoxCollider");
  reg.add<SphereCollider>("SphereCollider");
  reg.add<CapsuleCollider>("CapsuleCollider");
  reg.add<Rigidbody>("Rigidbody");
  reg.add<CharacterController>("CharacterController");
  reg.add<WheelCollider>("WheelCollider");
}

}  // namespace eng
