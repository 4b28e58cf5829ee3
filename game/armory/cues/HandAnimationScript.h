// The opening of a mission with a hand animation: it shows the mission's target, plays the hand,
// freezes time until the player slides or taps, then hands over to the gun view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Slider;
}  // namespace eng

namespace game {

class HandAnimationScript;

// The game's static fields of the hand animation.
struct HandAnimationScriptStatics {
  eng::Ref<HandAnimationScript> instance;
};

class HandAnimationScript : public eng::Component {
 public:
  static constexpr float kHandSpeed = 0.5f;
  static constexpr float kFreezeDelay = 1.5f;
  static constexpr float kGunViewDelay = 2.0f;
  static constexpr const char* kHandClip = "HandAnimation";
  static constexpr const char* kGunClip = "StartGunAnimation";

  eng::Ref<eng::GameObject> HandAnimationCamera;
  eng::Ref<eng::GameObject> HandAnimation;  // carries the clip "HandAnimation"
  eng::Ref<eng::GameObject> GunViewCamera;
  eng::Ref<eng::Button> SlideButton;
  eng::Ref<eng::GameObject> SlideCircle;  // wired, not read
  eng::Ref<eng::GameObject> BlackShade;
  eng::Ref<eng::Slider> ZoomSlider;
  eng::Ref<eng::GameObject> TapAnywhere;
  eng::Ref<eng::Image> TargetImage;
  std::vector<std::string> ImagesOfTarget;  // the target's sprite, by mission index
  bool gun_on_for_crosshair = false;

  static HandAnimationScriptStatics& statics(eng::App& app) {
    return app.statics<HandAnimationScriptStatics>();
  }
  static HandAnimationScript* instance(eng::App& app) { return statics(app).instance.get(); }

  void start() override;
  void SetTimeScaleZero();
  void SetTimeScaleOne();
  void HandAnimationOff();

  static void describe(eng::ClassBuilder<HandAnimationScript>& c);
};

}  // namespace game
