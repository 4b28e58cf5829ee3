// The older gun-upgrade screen's camera: it flies to the part being viewed (scope, muzzle,
// magazine or ammunition) and back, and tells the screen which part is in view.
#pragma once

#include "engine/scene/Component.h"

namespace game {

struct follow_cameraStatics {
  // Which part is in view; at most one is set.
  bool scope_bool = false;
  bool muzzle_bool = false;
  bool magazine_bool = false;
  bool ammo_bool = false;
  // The camera is flying to a part.
  bool temp = false;
  // The camera holds still (the overview, or a part screen took over).
  bool stop_cam = false;
  // The gun model may turn on its stand.
  bool rot_gun = false;
};

class follow_camera : public eng::Component {
 public:
  static constexpr float kGunPoseDelay = 1.0f;

  eng::Ref<eng::GameObject> target;
  eng::Vec3 offset;
  float smoothSpeed = 0.125f;

  void start() override;
  void fixed_update() override;

  void StoreGunPose();
  void scope_follow();
  void muzzle_follow();
  void magazine_follow();
  void bullet_follow();
  void Back();

  static void describe(eng::ClassBuilder<follow_camera>& c);

 private:
  void follow_part(std::string_view part_tag, bool follow_cameraStatics::*view_flag);

  eng::Vec3 home_position_;
  eng::Quat home_rotation_;
  eng::Ref<eng::GameObject> gun_;
  eng::Vec3 gun_position_;
  eng::Quat gun_rotation_;
  bool gun_pose_stored_ = false;
};

}  // namespace game
