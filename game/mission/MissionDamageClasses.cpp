/*
 * Enters the components for hits, damage and the bullet's flight in the class registry, each under
 * a string equal to its C++ type name. Reflection finds a class by that string, so a changed
 * string must also change wherever the class is looked up by name. Each entry names a type, so a
 * new one needs its header among the includes as well.
 */
#include "game/mission/MissionDamageClasses.h"

#include "engine/core/App.h"
#include "game/mission/AfterDeadSetCameraOnEnemy.h"
#include "game/mission/BreakableBarrel.h"
#include "game/mission/CameraShake.h"
#include "game/mission/DamageManager.h"
#include "game/mission/Hit_Body.h"
#include "game/mission/Hit_Body1.h"
#include "game/mission/Hit_Head.h"
#include "game/mission/KitProjectile.h"
#include "game/mission/MoveBullet.h"
#include "game/mission/MyCameraFollow.h"
#include "game/mission/PistolDamage.h"
#include "game/mission/RemoveRigidBody.h"
#include "game/mission/RotateCaneraOf11.h"
#include "game/mission/ScoreKeeper.h"
#include "game/mission/SettingFOVforBulletCam.h"
#include "game/mission/SettingParentNull.h"
#include "game/mission/briefing_cam_work.h"
#include "game/mission/bullet_follow_action.h"
#include "game/mission/bullet_follow_camera.h"
#include "game/mission/bullet_trigger.h"
#include "game/mission/bullet_trigger_level2.h"
#include "game/mission/bullet_trigger_level3.h"
#include "game/mission/bullet_trigger_level_22.h"
#include "game/mission/damage_manager_1.h"
#include "game/mission/damage_manager_2.h"
#include "game/mission/explosive_barrel.h"
#include "game/mission/follow_camera.h"
#include "game/mission/hit_body_1.h"
#include "game/mission/player_hit.h"
#include "game/mission/rotate_around_bullet.h"

namespace game {

// A lookup through reg can rely on these names only after this call.
void register_mission_classes_damage(eng::ClassRegistry& reg) {
  // Damage receivers and the hit parts that feed them.
  reg.add<DamageManager>("DamageManager");
  // This type, damage_manager_1 and DamageManager are three separate classes, so their strings are
  // not interchangeable.
  reg.add<damage_manager_2>("damage_manager_2");
  reg.add<damage_manager_1>("damage_manager_1");
  reg.add<Hit_Body>("Hit_Body");
  reg.add<Hit_Head>("Hit_Head");
  // Hit_Body, Hit_Body1 and hit_body_1 are three types as well, told apart only by case, an
  // underscore and a digit; copy the spelling exactly.
  reg.add<Hit_Body1>("Hit_Body1");
  reg.add<hit_body_1>("hit_body_1");
  reg.add<explosive_barrel>("explosive_barrel");
  reg.add<PistolDamage>("PistolDamage");
  reg.add<player_hit>("player_hit");
  reg.add<RemoveRigidBody>("RemoveRigidBody");
  // The sniper kit's bullet and score keeper, and the effects kit's barrel.
  reg.add<KitProjectile>("KitProjectile");
  reg.add<ScoreKeeper>("ScoreKeeper");
  reg.add<BreakableBarrel>("BreakableBarrel");
  // The bullet camera.
  reg.add<bullet_follow_action>("bullet_follow_action");
  reg.add<bullet_follow_camera>("bullet_follow_camera");
  reg.add<AfterDeadSetCameraOnEnemy>("AfterDeadSetCameraOnEnemy");
  reg.add<SettingFOVforBulletCam>("SettingFOVforBulletCam");
  reg.add<CameraShake>("CameraShake");
  reg.add<bullet_trigger>("bullet_trigger");
  // The underscore before 22 belongs to the name, while level2 and level3 below have none.
  reg.add<bullet_trigger_level_22>("bullet_trigger_level_22");
  reg.add<bullet_trigger_level2>("bullet_trigger_level2");
  reg.add<bullet_trigger_level3>("bullet_trigger_level3");
  // The other cameras and camera utilities, and the tracer of ordinary shots.
  reg.add<MoveBullet>("MoveBullet");
  reg.add<rotate_around_bullet>("rotate_around_bullet");
  reg.add<briefing_cam_work>("briefing_cam_work");
  reg.add<MyCameraFollow>("MyCameraFollow");
  reg.add<follow_camera>("follow_camera");
  reg.add<SettingParentNull>("SettingParentNull");
  // Canera is the spelling of both the type and the string, so changing one alone makes them
  // differ.
  reg.add<RotateCaneraOf11>("RotateCaneraOf11");
}

}  // namespace game
