// Ties the zoom slider to the rifle: above 0 (and with no reload running) the rifle is zoomed and
// the camera moves into the scope; at 0 the scope closes and the fire control is hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class Slider;
class Text;
}  // namespace eng

namespace game {

class CameraZoominEffect;
class Gun;
class level_loading;

// The game's static fields of the zoom controller.
struct MyZoomScriptStatics {
  bool flag = true;  // the hide-gun call of this zoom has not been scheduled yet
};

class MyZoomScript : public eng::Component {
 public:
  static constexpr float kEffectOffDelay = 0.5f;
  static constexpr float kHideGunDelay = 0.18f;

  std::vector<eng::Ref<game::Gun>> MyGuns;  // index = gun index
  eng::Ref<game::Gun> Gun;                  // the equipped one
  eng::Ref<eng::Slider> ZoomSlider;
  eng::Ref<eng::Camera> GunView;
  eng::Ref<eng::Text> ZoomingText;
  eng::Ref<eng::GameObject> ZoomImage;
  eng::Ref<level_loading> Scr;
  eng::Ref<CameraZoominEffect> Scr1;
  int Dummy = 0;
  eng::Ref<eng::GameObject> FireButton;
  // The fire control waits for the first mission's tutorial to be done (MyLevels); a scene without
  // that tutorial shows it whenever the scope is up.
  bool fire_after_tutorial = true;

  static MyZoomScriptStatics& statics(eng::App& app) { return app.statics<MyZoomScriptStatics>(); }

  void start() override;
  void update() override;

  // The zoom label for a slider value: the magnification of its step, as "4x".
  std::string zoom_label(float zoom) const;

  // Scheduled: the camera's zoom-in effect ends half a second after the scope closed.
  void ZoomEffectOff();
  // Scheduled: the gun model hides a moment after the scope opened.
  void HideGunOn();

  static void describe(eng::ClassBuilder<MyZoomScript>& c);
};

}  // namespace game
