/*
 * Runs the steady-aim charge as three states held in temp and temp_1, with the bar's fill amount
 * as the store of the charge. It begins by recharging, becomes ready at a full bar, turns active
 * on a press and goes back to recharging when the bar is nearly empty. Without a bar, update does
 * nothing.
 */
#include "game/characters/detection/Stealth_recovery.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"  // the bar
#include "game/common/Tags.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/Gun.h"

namespace game {

using namespace eng;

void Stealth_recovery::start() {
  if (GameObject* player = app().find_with_tag(tags::Player)) fps = player->get_component<FPSController>();
  if (!fps)
    log().error("Stealth_recovery on \"" + game_object().path() +
                "\": no FPSController on the object tagged \"Player\"; the scope is not steadied");
  bar_ = stealth ? stealth->get_component<Image>() : nullptr;
  if (!bar_)
    log().error("Stealth_recovery on \"" + game_object().path() +
                "\": stealth has no image to fill; the skill is off for this mission");
  temp = true;
}

void Stealth_recovery::update() {
  Image* bar = bar_.get();
  if (!bar) return;
  float dt = time().delta;
  const Input& in = input();
  bool pressed = in.button(kStealthInput) || in.key(Key::P);
  // A press with a full bar only starts the drain; letting go does not stop it.
  if (pressed && bar->fill_amount() >= 1) {
    temp = false;
    temp_1 = false;
  }
  if (!temp && !temp_1) {
    // The drain counts game time, so at half speed a full bar lasts about 5 real seconds: 0.99 /
    // 0.4 is roughly 2.5 s of game time.
    bar->set_fill_amount(bar->fill_amount() - kDrainPerSecond * dt);
    // Half speed only while the rifle is live and nothing else holds the clock.
    float& scale = time().time_scale;
    if (app().statics<GunStatics>().Active && (scale == 1 || scale == kSlowMotion)) scale = kSlowMotion;
    hold_breath(0);
    if (bar->fill_amount() <= kEmpty) {
      normal_speed();
      hold_breath(1);
      temp = true;
      temp_1 = true;
    }
    return;
  }
  if (!temp) return;
  bar->set_fill_amount(bar->fill_amount() + kRechargePerSecond * dt);
  hold_breath(1);
  normal_speed();
  if (bar->fill_amount() >= 1) {
    temp = false;
    temp_1 = true;
  }
}

void Stealth_recovery::hold_breath(float v) {
  if (FPSController* c = fps.get()) c->Holdbreath(v);
}

void Stealth_recovery::normal_speed() {
  float& scale = time().time_scale;
  // An exact compare works because 0.5 has an exact float value and is stored as assigned.
  if (scale == kSlowMotion) scale = 1;
}

void Stealth_recovery::describe(ClassBuilder<Stealth_recovery>& c) {
  using S = Stealth_recovery;
  c.field("stealth", &S::stealth).field("fps", &S::fps).field("temp", &S::temp).field("temp_1", &S::temp_1);
}

}  // namespace game
