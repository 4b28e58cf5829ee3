/*
 * Counts a civilian's visits to the bank trigger, shows one more sack per visit, and finally sends
 * the car off. on_trigger_enter() does the counting and sets check; update() does nothing until
 * then and afterwards moves the car and spins its wheels every frame.
 */
#include "game/characters/scripts1/level_14.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

namespace {

// Turns the person to `yaw` about the vertical, keeping how he leans.
void face_yaw(const Ref<GameObject>& person, float yaw) {
  if (!person) return;
  Vec3 e = person->euler_angles();
  person->set_euler_angles({e.x, yaw, e.z});
}

}  // namespace

void level_14::start() {
  rb = car ? car->get_component<Rigidbody>() : nullptr;
  count = 0;
  count1 = 0;
  if (anim) anim->set_bool("box_jog", true);
  check = false;
}

void level_14::on_trigger_enter(Collider& other) {
  if (!other.game_object().compare_tag(tags::bank)) return;
  face_yaw(Civilian, 0);
  set_active(Sack, false);
  // If kSacks were 3, visits one to three would show sacks 0, 1 and 2, and the fourth would start
  // the car. The test against the list's size keeps a short list from being read past its end.
  if (count <= kSacks - 1 && count1 >= 0 && count1 < static_cast<int>(sacks.size()))
    set_active(sacks[static_cast<size_t>(count1)], true);
  // Tested before the count goes up, and for equality, so the departure happens on one visit only;
  // later ones count past it.
  if (count == kSacks) {
    set_active(Civilian, false);
    set_active(car_civilian, true);
    check = true;
  }
  ++count;
  ++count1;
}

void level_14::update() {
  if (!check) return;
  // Scaling by the frame time keeps the car's speed and the wheels' spin the same at any frame
  // rate.
  float dt = time().delta;
  if (car) car->set_position(car->position() + car->forward() * (kCarSpeed * dt));
  // Each turn is multiplied onto the wheel's current rotation, so the small steps add up; setting
  // the step alone would hold the wheel almost still.
  for (auto* wheel : {&FL, &FR, &RL, &RR})
    if (*wheel)
      (*wheel)->set_local_rotation((*wheel)->local_rotation() *
                                   Quat::angle_axis(kWheelSpin * dt, Vec3::right()));
}

void level_14::describe(ClassBuilder<level_14>& c) {
  using L = level_14;
  c.field("anim", &L::anim)
      .field("Civilian", &L::Civilian)
      .field("car_civilian", &L::car_civilian)
      .field("Sack", &L::Sack)
      .field("sacks", &L::sacks)
      .field("car", &L::car)
      .field("FL", &L::FL)
      .field("FR", &L::FR)
      .field("RL", &L::RL)
      .field("RR", &L::RR)
      .field("rb", &L::rb)
      .field("count", &L::count)
      .field("count1", &L::count1)
      .field("force", &L::force)
      .field("check", &L::check);
}

}  // namespace game
