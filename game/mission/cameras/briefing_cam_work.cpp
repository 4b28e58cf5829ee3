/*
 * Places the camera from the mission's marks once, then eases it toward a point offset from the
 * target on each late update. The marks are two children of the level object that the briefing
 * script holds. A mark that is absent leaves the wired position or target in use, and with no
 * target the camera stands still.
 */
#include "game/mission/cameras/briefing_cam_work.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/rules/mission_briefing_script.h"

namespace game {

using namespace eng;

GameObject* briefing_cam_work::mission_level_object() const {
  mission_briefing_script* briefing = mission_briefing_script::instance(app());
  return briefing ? briefing->mylevel.get() : nullptr;
}

void briefing_cam_work::start() {
  // The wired target wins here, before the level object is even looked up, so this case logs no
  // warning.
  if (main_cam) return;
  GameObject* level = mission_level_object();
  if (!level) {
    log().warning("briefing_cam_work on " + game_object().path() +
                  ": no mission level object from the briefing; the camera keeps its wired target");
    return;
  }
  if (GameObject* mark = level->child(kStartChild)) game_object().set_position(mark->position());
  if (GameObject* aim = level->child(kTargetChild)) target = aim;
}

void briefing_cam_work::late_update() {
  if (!target) return;
  GameObject& self = game_object();
  float dt = time().delta;
  // The offset is in the target's own space, so the camera swings round as the target turns; with
  // the defaults it is (0, 3, -3).
  Vec3 wanted = target->transform_point({0, height, followBehind ? -distance : distance});
  Vec3 pos = self.position();
  // The clamp stops a long frame from overshooting: at damping 5, a 0.02 s frame closes a tenth of
  // the gap, and 0.2 s or more closes it whole.
  self.set_position(pos + (wanted - pos) * std::clamp(dt * damping, 0.0f, 1.0f));
  if (smoothRotation) {
    Quat look = Quat::look_rotation(target->position() - self.position(), target->up());
    self.set_rotation(Quat::slerp(self.rotation(), look, std::clamp(dt * rotationDamping, 0.0f, 1.0f)));
  } else {
    self.look_at(target->position(), target->up());
  }
}

void briefing_cam_work::describe(ClassBuilder<briefing_cam_work>& c) {
  c.field("main_cam", &briefing_cam_work::main_cam)
      .field("target", &briefing_cam_work::target)
      .field("distance", &briefing_cam_work::distance)
      .field("height", &briefing_cam_work::height)
      .field("damping", &briefing_cam_work::damping)
      .field("smoothRotation", &briefing_cam_work::smoothRotation)
      .field("followBehind", &briefing_cam_work::followBehind)
      .field("rotationDamping", &briefing_cam_work::rotationDamping);
}

}  // namespace game
