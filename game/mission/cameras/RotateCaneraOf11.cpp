/*
 * Sets the object's whole rotation once, after a delay, replacing whatever angles it had by then;
 * later turns are kept.
 */
#include "game/mission/cameras/RotateCaneraOf11.h"

#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void RotateCaneraOf11::start() { invoke("RotateCamera", kDelay); }

void RotateCaneraOf11::RotateCamera() { game_object().set_euler_angles(kEuler); }

void RotateCaneraOf11::describe(ClassBuilder<RotateCaneraOf11>& c) {
  c.op("RotateCamera", &RotateCaneraOf11::RotateCamera);
}

}  // namespace game
