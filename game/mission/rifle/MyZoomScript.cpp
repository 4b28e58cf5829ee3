#include "game/mission/rifle/MyZoomScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/LevelAIScript.h"  // the fire control held by a level script
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"
#include "game/mission/rifle/CameraZoominEffect.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/setup/level_loading.h"

namespace game {

using namespace eng;

void MyZoomScript::start() {
  int index = stored::gun(app());
  if (index >= 0 && index < static_cast<int>(MyGuns.size()) && MyGuns[index]) Gun = MyGuns[index];
  statics(app()).flag = true;
  Dummy = 0;
  if (!Scr) Scr = level_loading::instance(app());
}

void MyZoomScript::update() {
  MyZoomScriptStatics& st = statics(app());
  GunStatics& rifle = game::Gun::statics(app());
  float zoom = ZoomSlider ? ZoomSlider->value() : 0.0f;
  bool may_zoom = Scr && Scr->ReloadFlag;

  if (zoom > 0 && may_zoom) {
    if (Scr1) Scr1->set_enabled(true);
    if (Gun) Gun->Zooming = true;
    Dummy = 1;
    // Once the rifle is down or the mission failed, nothing brings the fire control back; a level
    // script that holds it (the player is already dead) keeps it away through the scope as well.
    bool rifle_live = rifle.Active && rifle.Var1 != 2;
    bool held = app().statics<LevelAIScriptStatics>().FireButtonOnFlag;
    if (FireButton && held)
      FireButton->set_active(false);
    else if ((!fire_after_tutorial || app().prefs().get_int(keys::Tutorial_lvl1) == 1) && rifle_live &&
             FireButton)
      FireButton->set_active(true);
  } else {
    if (FireButton) FireButton->set_active(false);
    if (Gun) Gun->Zooming = false;
    if (Dummy == 1) invoke("ZoomEffectOff", kEffectOffDelay);
    Dummy = 2;
  }

  if (Gun && Gun->Zooming && st.flag) {
    st.flag = false;
    invoke("HideGunOn", kHideGunDelay);
  }

  if (zoom != 0) {
    if (ZoomingText) ZoomingText->text = zoom_label(zoom);
    return;
  }
  st.flag = true;
  if (ZoomImage) ZoomImage->set_active(false);
  if (Gun) {
    Gun->HideGunWhileZooming = false;
    Gun->ZoomCrosshairSize = 0;
  }
  if (GunView) GunView->set_enabled(true);
  if (ZoomingText) ZoomingText->text.clear();
}

std::string MyZoomScript::zoom_label(float zoom) const {
  // The label names the magnification the step gives, so the first magnified step of a rifle
  // whose lens halves the field of view reads "2x"; without the rifle's steps, the step itself.
  int step = static_cast<int>(zoom);
  float power =
      Gun && step < static_cast<int>(Gun->ZoomFOVLists.size()) ? Gun->magnification(step) : std::ceil(zoom);
  return std::to_string(std::max(1, static_cast<int>(std::lround(power)))) + "x";
}

void MyZoomScript::ZoomEffectOff() {
  if (Scr1) Scr1->set_enabled(false);
}

void MyZoomScript::HideGunOn() {
  if (Gun) Gun->HideGunWhileZooming = true;
}

void MyZoomScript::describe(ClassBuilder<MyZoomScript>& c) {
  c.field("MyGuns", &MyZoomScript::MyGuns)
      .field("Gun", &MyZoomScript::Gun)
      .field("ZoomSlider", &MyZoomScript::ZoomSlider)
      .field("GunView", &MyZoomScript::GunView)
      .field("ZoomingText", &MyZoomScript::ZoomingText)
      .field("ZoomImage", &MyZoomScript::ZoomImage)
      .field("Scr", &MyZoomScript::Scr)
      .field("Scr1", &MyZoomScript::Scr1)
      .field("Dummy", &MyZoomScript::Dummy)
      .field("FireButton", &MyZoomScript::FireButton)
      .field("fire_after_tutorial", &MyZoomScript::fire_after_tutorial)
      .static_field("flag", &MyZoomScriptStatics::flag)
      .op("ZoomEffectOff", &MyZoomScript::ZoomEffectOff)
      .op("HideGunOn", &MyZoomScript::HideGunOn);
}

}  // namespace game
