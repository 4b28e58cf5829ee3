// The bullet camera, the other cameras and camera utilities, and the tracer of ordinary shots.
#include "game/GameClasses.h"
#include "game/mission/cameras/AfterDeadSetCameraOnEnemy.h"
#include "game/mission/cameras/CameraShake.h"
#include "game/mission/cameras/MoveBullet.h"
#include "game/mission/cameras/MyCameraFollow.h"
#include "game/mission/cameras/RotateCaneraOf11.h"
#include "game/mission/cameras/SettingFOVforBulletCam.h"
#include "game/mission/cameras/SettingParentNull.h"
#include "game/mission/cameras/briefing_cam_work.h"
#include "game/mission/cameras/bullet_follow_action.h"
#include "game/mission/cameras/bullet_follow_camera.h"
#include "game/mission/cameras/bullet_trigger.h"
#include "game/mission/cameras/bullet_trigger_level2.h"
#include "game/mission/cameras/bullet_trigger_level3.h"
#include "game/mission/cameras/bullet_trigger_level_22.h"
#include "game/mission/cameras/follow_camera.h"
#include "game/mission/cameras/rotate_around_bullet.h"

namespace game {

// The strings repeat the type names letter for letter, which is what a lookup by class name has to
// match.
void register_cameras_classes(eng::ClassRegistry& reg) {
  reg.add<bullet_follow_action>("bullet_follow_action");
  reg.add<bullet_follow_camera>("bullet_follow_camera");
  // Its update looks for bullet_follow_camera on its own object and switches that off before
  // drifting, so the two belong on the same object.
  reg.add<AfterDeadSetCameraOnEnemy>("AfterDeadSetCameraOnEnemy");
  reg.add<SettingFOVforBulletCam>("SettingFOVforBulletCam");
  // Enabling it starts a shake and it disables itself at the end, so the same component can serve
  // again.
  reg.add<CameraShake>("CameraShake");
  reg.add<bullet_trigger>("bullet_trigger");
  reg.add<bullet_trigger_level_22>("bullet_trigger_level_22");
  reg.add<bullet_trigger_level2>("bullet_trigger_level2");
  reg.add<bullet_trigger_level3>("bullet_trigger_level3");
  // Destroys the object it sits on, so that object should hold nothing that must outlive the
  // tracer.
  reg.add<MoveBullet>("MoveBullet");
  reg.add<rotate_around_bullet>("rotate_around_bullet");
  reg.add<briefing_cam_work>("briefing_cam_work");
  reg.add<MyCameraFollow>("MyCameraFollow");
  reg.add<follow_camera>("follow_camera");
  reg.add<SettingParentNull>("SettingParentNull");
  // Canera is spelt this way in the type too.
  reg.add<RotateCaneraOf11>("RotateCaneraOf11");
}

}  // namespace game
