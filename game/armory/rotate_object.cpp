/*
 * Spins the model and turns it under a dragging pointer, all from update(). While no drag runs,
 * begin_drag() looks for a press on the model and records which pointer made it and where; from
 * then on drag_motion() follows that pointer alone. The mouse is tested before the touches, and
 * pointer_ holds the whole drag state.
 */
#include "game/armory/rotate_object.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "game/mission/cameras/follow_camera.h"

namespace game {

using namespace eng;

namespace {

// Far enough for any camera of the menu to reach the bench.
constexpr float kPickDistance = 100.0f;

}  // namespace

bool rotate_object::presses_on_me(Vec2 point) const {
  if (app().system<UiSystem>().hit_test(point)) return false;
  Camera* cam = Camera::main(app());
  if (!cam) return false;
  auto hit = app().system<PhysicsWorld>().raycast(cam->screen_point_to_ray(point), kPickDistance);
  // A hit on a child's collider counts too, so a press on a part of the gun starts the drag.
  return hit && (&hit->object() == &game_object() || hit->object().is_child_of(game_object()));
}

void rotate_object::begin_drag() {
  if (input().pointer_down(0) && presses_on_me(input().pointer_position())) {
    pointer_ = kMouse;
    last_ = input().pointer_position();
    return;
  }
  for (const Touch& t : input().touches()) {
    if (t.phase != TouchPhase::Began || !presses_on_me(t.position)) continue;
    pointer_ = t.id;
    last_ = t.position;
    return;
  }
}

bool rotate_object::drag_motion(float& dx) {
  dx = 0;
  if (pointer_ == kMouse) {
    if (!input().pointer(0)) return false;
    Vec2 now = input().pointer_position();
    dx = now.x - last_.x;
    last_ = now;
    return true;
  }
  for (const Touch& t : input().touches()) {
    if (t.id != pointer_) continue;
    dx = t.position.x - last_.x;
    last_ = t.position;
    // The last movement is handed back together with false, so update() still applies it before it
    // ends the drag.
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  }
  return false;
}

void rotate_object::update() {
  const follow_cameraStatics& workshop = app().statics<follow_cameraStatics>();
  GameObject& self = game_object();
  if (!workshop.temp && !workshop.rot_gun) self.rotate({0, kIdleSpeed * time().delta, 0});

  if (!dragging()) begin_drag();
  if (!dragging()) return;
  float dx = 0;
  bool held = drag_motion(dx);
  float width = input().screen_size().x > 0 ? input().screen_size().x : kReferenceWidth;
  // Scaling by the screen width makes equal shares of the screen turn the gun equally: 20 pixels
  // on a 2560-wide screen give 20 * 1280 / 2560 * 0.1 = 1, an angle of -5 at the default rotSpeed.
  float axis = dx * kReferenceWidth / width * kAxisPerReferencePixel;
  if (axis != 0) self.set_rotation(Quat::angle_axis(-axis * rotSpeed, Vec3::up()) * self.rotation());
  if (!held) pointer_ = kNone;
}

// No update() runs while disabled, so a release could be missed; the drag is dropped here.
void rotate_object::on_disable() { pointer_ = kNone; }

void rotate_object::describe(ClassBuilder<rotate_object>& c) {
  c.field("rotSpeed", &rotate_object::rotSpeed);
}

}  // namespace game
