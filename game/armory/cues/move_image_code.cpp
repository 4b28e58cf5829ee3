/*
 * Every enable binds the widget to this object's own RectLayout and turns the glide on, and
 * update() then eases its anchored position toward the target's by one smoothing step per frame.
 */
#include "game/armory/cues/move_image_code.h"

#include "engine/ui/RectLayout.h"

namespace game {

using namespace eng;

void move_image_code::on_enable() {
  faceButton = get_component<RectLayout>();
  move_bool = true;
}

void move_image_code::update() {
  if (!move_bool || !faceButton || !toward_point) return;
  // A widget's local position is its anchored position.
  Vec2 at = faceButton->anchored_position;
  // The target is read afresh each frame, so one that moves is followed; nothing in this class
  // clears move_bool on arrival.
  Vec2 to = toward_point->anchored_position;
  Vec3 next = smooth_damp({at.x, at.y, 0}, {to.x, to.y, 0}, buttonVelocity, smoothTime, time().delta);
  faceButton->anchored_position = {next.x, next.y};
}

void move_image_code::describe(ClassBuilder<move_image_code>& c) {
  c.field("faceButton", &move_image_code::faceButton)
      .field("toward_point", &move_image_code::toward_point)
      .field("buttonVelocity", &move_image_code::buttonVelocity)
      .field("smoothTime", &move_image_code::smoothTime)
      .field("move_bool", &move_image_code::move_bool);
}

}  // namespace game
