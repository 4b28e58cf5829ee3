/*
 * Polls a stored result key once a frame and turns the first "complete" or "failed" found there
 * into stored bonuses or a reset, followed by a frozen result screen. start empties the key and
 * hides the canvases before polling begins. update passes a signal to its handler, which sets temp
 * so that no later signal is taken, then starts a timed sequence that ends in freeze_under. Bonus,
 * coins and progress travel through the preferences.
 */
#include "game/rules/level_failed_complete.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"
#include "game/mission/rifle/Gun.h"            // the rifle is switched off under the result
#include "game/mission/setup/level_loading.h"  // a failure the scene set-up already explained
#include "game/mission/shot/Hit_Head.h"        // the head-shot flag decides the bonus

namespace game {

using namespace eng;

namespace {

constexpr const char* kInnocentHurt = "伤害了无辜群众";

void zero_slider(const Ref<Slider>& slide) {
  if (slide) slide->set_value(0);
}

}  // namespace

const char* level_failed_complete::innocent_hurt_text() { return kInnocentHurt; }

void level_failed_complete::start() {
  // A result left in the store by an earlier scene would otherwise be handled on the first frame.
  app().prefs().set_string(keys::level_failed_complete, keys::level_failed_complete_null);
  set_active(failed_canvas, false);
  set_active(complete_canvas, false);
  set_active(top_bar, false);
  if (touch_canvas) touch = touch_canvas->get_component<Canvas>();
  level_comp = false;
  temp = false;
}

void level_failed_complete::update() {
  PrefsStore& prefs = app().prefs();
  // Written ahead of the temp check, so the bar still follows the coins after the result has been
  // paid.
  write(bar_text, std::to_string(prefs.get_int(keys::coins)));
  if (temp) return;
  std::string signal = prefs.get_string(keys::level_failed_complete);
  if (signal == keys::level_failed_complete_complete) {
    on_complete_signal();
  } else if (signal == keys::level_failed_complete_failed) {
    on_failed_signal();
  }
}

void level_failed_complete::on_complete_signal() {
  PrefsStore& prefs = app().prefs();
  zero_slider(slide);
  temp = true;
  prefs.set_string(keys::level_failed_complete, keys::level_failed_complete_null);
  statics(app()).gun_scope = false;
  level_comp = true;
  int tries = prefs.get_int(keys::try_counter);
  // From a stored 0, five completions raise the counter to 5. The sixth finds 5 > 4, switches
  // touch off at once instead of waiting for freeze_under, and puts the counter back to 0.
  if (tries > kTryLimit) {
    disable_touch();
    prefs.set_int(keys::try_counter, 0);
  } else {
    prefs.set_int(keys::try_counter, tries + 1);
  }
  level_complete();
}

void level_failed_complete::on_failed_signal() {
  PrefsStore& prefs = app().prefs();
  if (!level_loading::statics(app()).failed) write(failed_text, kInnocentHurt);
  zero_slider(slide);
  statics(app()).gun_scope = false;
  temp = true;
  prefs.set_string(keys::level_failed_complete, keys::level_failed_complete_null);
  prefs.set_int(keys::failed_counter, prefs.get_int(keys::failed_counter) + 1);
  level_failed();
}

void level_failed_complete::level_complete() {
  PrefsStore& prefs = app().prefs();
  // Held by reference so that the flag can be cleared once it is paid; left true, it could earn a
  // later completion the bonus too. A head shot makes the total 1000 + 500 = 1500, otherwise it is
  // 0 + 500 = 500.
  bool& head_shot = app().statics<Hit_HeadStatics>().head_shot;
  prefs.set_int(keys::headshot, head_shot ? kHeadshotBonus : 0);
  head_shot = false;
  prefs.set_int(keys::bodyshot, kBodyshotBonus);
  write(headshot, std::to_string(prefs.get_int(keys::headshot)));
  write(bodyshot, std::to_string(prefs.get_int(keys::bodyshot)));
  prefs.set_int(keys::Total, prefs.get_int(keys::headshot) + prefs.get_int(keys::bodyshot));
  write(total, std::to_string(prefs.get_int(keys::Total)));
  prefs.set_int(keys::coins, prefs.get_int(keys::coins) + prefs.get_int(keys::Total));
  start_sequence("complete");
}

void level_failed_complete::level_failed() {
  app().prefs().set_int(keys::mission_index(app().prefs().get_int(keys::level_num)), 0);
  start_sequence("failed");
}

Sequence level_failed_complete::complete() {
  if (GameObject* gun_view = app().find(names::GunView)) gun_view->set_active(false);
  PrefsStore& prefs = app().prefs();
  // Both counts below move only when the finished mission is at or past them: with 7 stored,
  // finishing 3 changes nothing and finishing 7 stores 8.
  int level = prefs.get_int(keys::level_num);
  // The older progress stops following completions once it counts 22 missions, as the game has
  // it; the workshop's count follows every completion at or beyond it either way.
  if (level >= prefs.get_int(keys::level_complete) &&
      prefs.get_int(keys::level_complete) <= kLastOlderProgress)
    prefs.set_int(keys::level_complete, level + 1);
  if (level >= prefs.get_int(keys::level_complete1)) prefs.set_int(keys::level_complete1, level + 1);
  // The wait counts game time, so it has to come before the time scale drops: at 0.000001 this one
  // second would last about a million.
  co_await wait(kResultDelay);
  freeze_under(complete_canvas, kCompleteTimeScale, false);
}

Sequence level_failed_complete::failed() {
  co_await wait(kResultDelay);
  freeze_under(failed_canvas, kFailedTimeScale, true);
}

void level_failed_complete::freeze_under(Ref<GameObject>& canvas, float time_scale, bool hide_action_camera) {
  if (GameObject* rifle = app().find_with_tag(tags::gun_used))
    if (Gun* g = rifle->get_component<Gun>()) g->set_enabled(false);
  time().time_scale = time_scale;
  if (hide_action_camera) set_active(action_Camera, false);
  disable_touch();
  // The top bar stays down while the stored user is 0, for a completion and a failure alike.
  set_active(top_bar, app().prefs().get_int(keys::user) != 0);
  set_active(canvas, true);
}

void level_failed_complete::disable_touch() {
  // touch is null when touch_canvas is unset or holds no Canvas. Only the Canvas component is
  // disabled; its object stays active.
  if (touch) touch->set_enabled(false);
}

void level_failed_complete::describe(ClassBuilder<level_failed_complete>& c) {
  using L = level_failed_complete;
  c.static_field("gun_scope", &level_failed_completeStatics::gun_scope);
  c.field("failed_canvas", &L::failed_canvas)
      .field("complete_canvas", &L::complete_canvas)
      .field("touch_canvas", &L::touch_canvas)
      .field("action_Camera", &L::action_Camera)
      .field("top_bar", &L::top_bar)
      .field("bar_text", &L::bar_text)
      .field("headshot", &L::headshot)
      .field("bodyshot", &L::bodyshot)
      .field("total", &L::total)
      .field("failed_text", &L::failed_text)
      .field("slide", &L::slide)
      .field("level_comp", &L::level_comp)
      .field("temp", &L::temp)
      .field("touch", &L::touch);
  // start_sequence asks for "complete" and "failed" by these same names, so a rename has to be
  // made in both places.
  c.op("level_complete", &L::level_complete)
      .op("level_failed", &L::level_failed)
      .op("complete", &L::complete)
      .op("failed", &L::failed);
}

}  // namespace game
