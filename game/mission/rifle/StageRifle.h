// The player's rifle in the timed stages: the zoom slider of the touch controls sets the scope's
// step, the fire control sends a kit bullet from the centre of the view (it flies, so a walking guard
// is led), and the bolt takes its time before the next shot.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
class Camera;
class Slider;
}  // namespace eng

namespace game {

class FPSController;

class StageRifle : public eng::Component {
 public:
  eng::Ref<eng::Camera> NormalCamera;  // the view the bullet leaves from
  eng::Ref<eng::Camera> GunCamera;     // draws the rifle in the hands; off behind the scope
  eng::Ref<eng::Slider> slide;         // the zoom slider; step 0 is the open sight
  // Field of view of each zoom step; the first is the open sight's.
  std::vector<float> ZoomFOVLists = {60, 30, 15, 8, 4};
  eng::Ref<eng::GameObject> MyScope;  // the scope picture, shown from the first zoom step
  eng::TemplateRef Bullet;            // the kit bullet fired
  float BulletSpeed = 600;            // units per second the rifle gives its bullet
  float FireRate = 0.8f;              // seconds of game clock for the bolt between shots
  eng::Ref<FPSController> FPSmotor;   // the view, slowed with the zoom so a drag moves the picture alike
  std::string SoundGunFire;
  int bullets_fired = 0;

  void start() override;
  void update() override;

  // One shot now, when the scope is up and the bolt is home.
  void Shoot() { fire(); }
  // The same; false when no shot went.
  bool fire();
  // The zoom step the slider stands at, within the steps there are.
  int zoom_step() const;
  bool ready() const;
  // Seconds of game clock a bullet takes to cover `distance`.
  float flight_time(float distance) const;

  static void describe(eng::ClassBuilder<StageRifle>& c);

 private:
  double next_shot_ = 0;
};

}  // namespace game
