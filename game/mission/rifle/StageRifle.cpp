/*
 * Each frame turns the slider value into a zoom step, and that step decides whether the scope or
 * the hands camera shows, which field of view to approach and whether a shot is allowed. Firing
 * spawns a bullet at the eye, then starts the wait for the next one.
 */
#include "game/mission/rifle/StageRifle.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/common/UiSteps.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/shot/KitProjectile.h"

namespace game {

using namespace eng;

namespace {
// How quickly the view's field of view closes on the zoom step's, per second.
constexpr float kStageZoomRate = 10;
}  // namespace

void StageRifle::start() {
  if (!FPSmotor) FPSmotor = game_object().root()->get_component_in_children<FPSController>(true);
  if (NormalCamera && !ZoomFOVLists.empty()) NormalCamera->field_of_view = ZoomFOVLists.front();
  set_active(MyScope, false);
}

int StageRifle::zoom_step() const {
  if (!slide || ZoomFOVLists.empty()) return 0;
  // The fraction is dropped and the result kept inside the list: with five steps, 2.9 gives 2 and
  // 7 gives 4.
  return std::clamp(static_cast<int>(slide->value()), 0, static_cast<int>(ZoomFOVLists.size()) - 1);
}

// Step 0 never fires, so the scope has to be up.
bool StageRifle::ready() const { return zoom_step() > 0 && time().time >= next_shot_ && !Bullet.empty(); }

// At speed 600, 300 units take 0.5 seconds; a speed of 0 gives 0 instead of a division by zero.
float StageRifle::flight_time(float distance) const { return BulletSpeed > 0 ? distance / BulletSpeed : 0; }

void StageRifle::update() {
  const int step = zoom_step();
  set_active(MyScope, step > 0);
  if (Camera* hands = GunCamera.get()) hands->set_enabled(step == 0);
  if (NormalCamera && !ZoomFOVLists.empty()) {
    float& fov = NormalCamera->field_of_view;
    const float target = ZoomFOVLists[static_cast<size_t>(step)];
    // Covers a share of the remaining gap: from 60 towards 30 with a delta of 0.02, the share is
    // 0.2 and the view goes to 54. The clamp stops a long frame from overshooting.
    fov += (target - fov) * clamp01(time().delta * kStageZoomRate);
    if (FPSController* view = FPSmotor.get()) {
      const float open = ZoomFOVLists.front();
      // Follows the current field of view, not the target, so sensitivity changes smoothly with
      // the zoom: 15 against an open 60 gives 0.25.
      view->sensitivityXMult = view->sensitivityYMult = open > 0 ? fov / open : 1.0f;
    }
  }
  if (input().button_down("Fire1")) fire();
}

bool StageRifle::fire() {
  if (!ready() || !NormalCamera) return false;
  GameObject& eye = NormalCamera->game_object();
  GameObject* shot = app().spawn(Bullet.path, eye.position(), eye.rotation());
  // A failed spawn returns before the count and the wait are touched, so the next press can try
  // again at once.
  if (!shot) {
    log().error("StageRifle on \"" + game_object().path() + "\": its bullet \"" + Bullet.path +
                "\" could not be made");
    return false;
  }
  if (auto* kit = shot->get_component<KitProjectile>()) kit->speed = BulletSpeed;
  ++bullets_fired;
  next_shot_ = time().time + FireRate;
  if (auto* audio = get_component<AudioSource>(); audio && !SoundGunFire.empty())
    audio->play_one_shot(SoundGunFire);
  return true;
}

void StageRifle::describe(ClassBuilder<StageRifle>& c) {
  c.field("NormalCamera", &StageRifle::NormalCamera)
      .field("GunCamera", &StageRifle::GunCamera)
      .field("slide", &StageRifle::slide)
      .field("ZoomFOVLists", &StageRifle::ZoomFOVLists)
      .field("MyScope", &StageRifle::MyScope)
      .field("Bullet", &StageRifle::Bullet)
      .field("BulletSpeed", &StageRifle::BulletSpeed)
      .field("FireRate", &StageRifle::FireRate)
      .field("FPSmotor", &StageRifle::FPSmotor)
      .field("SoundGunFire", &StageRifle::SoundGunFire)
      .field("bullets_fired", &StageRifle::bullets_fired)
      .op("Shoot", &StageRifle::Shoot);
}

}  // namespace game
