/*
 * Casts a ray from the main camera through each touch that began this frame and sets the time
 * scale to 1 if it hits an object with the slider's name.
 */
#include "game/mission/rifle/SetTimeScaleToOneOnSlider.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void SetTimeScaleToOneOnSlider::update() {
  Camera* cam = Camera::main(app());
  if (!cam) return;
  for (const Touch& t : input().touches()) {
    // A held or dragged finger is not tested again.
    if (t.phase != TouchPhase::Began) continue;
    auto hit = app().system<PhysicsWorld>().raycast(cam->screen_point_to_ray(t.position), kRayLength);
    if (hit && hit->object().name() == kSliderName) time().time_scale = 1;
  }
}

void SetTimeScaleToOneOnSlider::describe(ClassBuilder<SetTimeScaleToOneOnSlider>&) {}

}  // namespace game
