#include "game/mission/rifle/FPSInputController.h"

#include "engine/core/App.h"
#include "engine/core/Saturating.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/TouchButton.h"
#include "engine/ui/Slider.h"
#include "game/characters/LevelAIScript.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/GunHanddle.h"

namespace game {

using namespace eng;

void FPSInputController::on_create() {
  if (auto* view = get_component<FPSController>()) FPSmotor = view;
  if (auto* handler = get_component<GunHanddle>()) gunHanddle = handler;
  if (gunHanddle) gunHanddle->ZoomToggle();
}

void FPSInputController::start() {
  temp = false;
  temp1 = false;
  count = 0;
  app().set_target_frame_rate(60);
}

void FPSInputController::set_fire_enabled(bool on) {
  if (!FireButton) return;
  if (auto* button = FireButton->get_component<TouchButton>()) button->set_enabled(on);
}

void FPSInputController::update() {
  Input& in = input();
  float zoom = s ? s->value() : 0.0f;
  // The fire control only works through the scope, and not while a level script holds it.
  bool fire_allowed = zoom > 0 && !app().statics<LevelAIScriptStatics>().FireButtonOnFlag;

  if (FPSmotor) {
    FPSmotor->Aim({in.axis("Mouse X"), in.axis("Mouse Y")});
    FPSmotor->Move({in.axis("Horizontal"), 0, in.axis("Vertical")});
    FPSmotor->Jump(in.button("Jump"));
  }

  if (in.button("Fire1") && ShootButtonFlag) {
    if (gunHanddle) gunHanddle->Shoot();
    ShootButtonFlag = false;
    invoke("SetShootFlag", kShootLock);
  }
  set_fire_enabled(fire_allowed && ShootButtonFlag);

  if (s) {
    if (zoom >= 1 && !temp) {
      temp = true;
      temp1 = false;
      count = saturating_add(count, 1);
      if (gunHanddle) gunHanddle->ZoomToggle();
    }
    if (zoom == 0 && !temp1 && count > 0) {
      if (gunHanddle) gunHanddle->Zoom();
      temp = false;
      temp1 = true;
    }
  }

  if (!gunHanddle) return;
  if (in.button_down("Fire2")) {
    gunHanddle->Zoom();
    // The zoom slider decides the zoom every frame (the zoom controller): the toggle also moves it,
    // to its first step or back to 0, so the scope opens or closes as the button says. A hidden or
    // locked slider (the tutorial before its zoom step, a reload) is left alone.
    if (s && s->interactable && s->game_object().active_in_hierarchy())
      s->set_value(s->value() > 0 ? 0.0f : 1.0f);
  }
  if (in.scroll() < 0) gunHanddle->ZoomAdjust(-1);
  if (in.scroll() > 0) gunHanddle->ZoomAdjust(1);
  if (in.key_down(Key::R)) gunHanddle->Reload();
  if (in.key_down(Key::Q)) gunHanddle->SwitchGun();
  if (in.key_down(Key::Z)) gunHanddle->OffsetAdjust({0, -1});
  if (in.key_down(Key::X)) gunHanddle->OffsetAdjust({0, 1});
  if (in.key_down(Key::C)) gunHanddle->OffsetAdjust({-1, 0});
  if (in.key_down(Key::V)) gunHanddle->OffsetAdjust({1, 0});
}

void FPSInputController::SetShootFlag() { ShootButtonFlag = true; }

void FPSInputController::describe(ClassBuilder<FPSInputController>& c) {
  c.field("gunHanddle", &FPSInputController::gunHanddle)
      .field("FPSmotor", &FPSInputController::FPSmotor)
      .field("s", &FPSInputController::s)
      .field("temp", &FPSInputController::temp)
      .field("temp1", &FPSInputController::temp1)
      .field("count", &FPSInputController::count)
      .field("FireButton", &FPSInputController::FireButton)
      .field("ShootButtonFlag", &FPSInputController::ShootButtonFlag)
      .op("SetShootFlag", &FPSInputController::SetShootFlag);
}

}  // namespace game
