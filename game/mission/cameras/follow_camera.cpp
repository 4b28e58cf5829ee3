/*
 * Moves the camera between a home pose and the gun part being viewed, with the state held in
 * app-wide statics that other screens can read. The four view operations go through follow_part,
 * which picks the target and sets the flags; fixed_update does the flying while temp is set and
 * stop_cam is clear. Back reverses this and snaps home without easing. The home pose is local, so
 * it follows the camera's parent.
 */
#include "game/mission/cameras/follow_camera.h"

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "game/armory/workshop/gun_upgrade.h"  // the workshop reads the viewed item again
#include "game/common/Tags.h"

namespace game {

using namespace eng;

void follow_camera::start() {
  home_position_ = game_object().local_position();
  home_rotation_ = game_object().local_rotation();
  // The statics belong to the app, not to this component, so flags left from an earlier visit are
  // cleared here.
  app().statics<follow_cameraStatics>() = follow_cameraStatics{};
  app().statics<follow_cameraStatics>().rot_gun = true;
  invoke("StoreGunPose", kGunPoseDelay);
}

void follow_camera::StoreGunPose() {
  gun_ = app().find_with_tag(tags::GUN);
  // With no gun found, gun_pose_stored_ stays false and follow_part leaves the gun's pose alone.
  if (!gun_) return;
  gun_position_ = gun_->local_position();
  gun_rotation_ = gun_->local_rotation();
  gun_pose_stored_ = true;
}

void follow_camera::follow_part(std::string_view part_tag, bool follow_cameraStatics::*view_flag) {
  target = app().find_with_tag(part_tag);
  // Undoes any turning of the gun, so that a part is viewed from the same side each time. In the
  // first second, before StoreGunPose has run, there is no pose to restore.
  if (gun_pose_stored_ && gun_) {
    gun_->set_local_position(gun_position_);
    gun_->set_local_rotation(gun_rotation_);
  }
  auto& s = app().statics<follow_cameraStatics>();
  // Clearing the four flags before setting one through the member pointer keeps at most one view
  // flag set.
  s.scope_bool = s.muzzle_bool = s.magazine_bool = s.ammo_bool = false;
  s.*view_flag = true;
  s.temp = true;
  s.stop_cam = false;
  // The upgrade screen reads the viewed part's item index again.
  gun_upgrade::statics(app()).temp = false;
}

void follow_camera::scope_follow() { follow_part(tags::scope, &follow_cameraStatics::scope_bool); }
void follow_camera::muzzle_follow() { follow_part(tags::muzzle, &follow_cameraStatics::muzzle_bool); }
void follow_camera::magazine_follow() { follow_part(tags::magazine, &follow_cameraStatics::magazine_bool); }
void follow_camera::bullet_follow() { follow_part(tags::ammo, &follow_cameraStatics::ammo_bool); }

// The view flag and target stay as they were; stop_cam and temp are what hold the camera at home.
void follow_camera::Back() {
  game_object().set_local_position(home_position_);
  game_object().set_local_rotation(home_rotation_);
  auto& s = app().statics<follow_cameraStatics>();
  s.stop_cam = true;
  s.temp = false;
}

void follow_camera::fixed_update() {
  const auto& s = app().statics<follow_cameraStatics>();
  if (s.stop_cam || !s.temp || !target) return;
  GameObject& self = game_object();
  Vec3 desired = target->position() + offset;
  // The share is per fixed step and is not scaled by time: at 0.125 about half the gap is left
  // after five steps.
  self.set_position(self.position() + (desired - self.position()) * smoothSpeed);
  self.look_at(target->position());
}

void follow_camera::describe(ClassBuilder<follow_camera>& c) {
  c.field("target", &follow_camera::target)
      .field("offset", &follow_camera::offset)
      .field("smoothSpeed", &follow_camera::smoothSpeed)
      .op("StoreGunPose", &follow_camera::StoreGunPose)
      .op("scope_follow", &follow_camera::scope_follow)
      .op("muzzle_follow", &follow_camera::muzzle_follow)
      .op("magazine_follow", &follow_camera::magazine_follow)
      .op("bullet_follow", &follow_camera::bullet_follow)
      .op("Back", &follow_camera::Back)
      .static_field("scope_bool", &follow_cameraStatics::scope_bool)
      .static_field("muzzle_bool", &follow_cameraStatics::muzzle_bool)
      .static_field("magazine_bool", &follow_cameraStatics::magazine_bool)
      .static_field("ammo_bool", &follow_cameraStatics::ammo_bool)
      .static_field("temp", &follow_cameraStatics::temp)
      .static_field("stop_cam", &follow_cameraStatics::stop_cam)
      .static_field("rot_gun", &follow_cameraStatics::rot_gun);
}

}  // namespace game
