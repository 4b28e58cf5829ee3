/*
 * Turns the object about its y axis each frame, by the drag while "Fire1" is held and otherwise by
 * rotSpeed, which carries over between frames.
 */
#include "game/mission/rifle/gun_rotatation.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void gun_rotatation::update() {
  Input& in = input();
  float dt = time().delta;
  if (in.button("Fire1")) {
    float drag = in.touches().empty() ? in.axis("Mouse X") : in.touches().front().delta.x;
    game_object().rotate({0, drag * dt * speed, 0});
    rotSpeed = -in.axis("Mouse X") * dt * speed;
    return;
  }
  // Closes a dt-sized share of the gap to kIdleSpeed; at speed 10 the turn settles at 0.75 * 10 =
  // 7.5 per second.
  rotSpeed = lerp(rotSpeed, kIdleSpeed, clamp01(dt));
  game_object().rotate({0, rotSpeed * dt * speed, 0});
}

void gun_rotatation::describe(ClassBuilder<gun_rotatation>& c) {
  c.field("speed", &gun_rotatation::speed).field("rotSpeed", &gun_rotatation::rotSpeed);
}

}  // namespace game
