/*
 * Runs the pause panel, the coin counters and the scene changes of a running mission. start()
 * publishes the object as the static instance, takes the touch canvas, hides the panels and begins
 * a timed sequence that ends in Instruction_panel(), where camera and touch come on. After that
 * update() polls the pause input and lets may_toggle_pause() decide whether pause() or
 * resume_game() runs; PauseFlag tells the two apart. The navigation methods put the clock back to
 * normal speed before they load a scene or hand over to the briefing script's promotion picture.
 * Sound is muted and restored on the condition that the stored setting is exactly full.
 */
#include "game/rules/pause_game.h"

#include <string>

#include "engine/audio/AudioListener.h"  // silence while paused
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/indicator/IndicatorSystem.h"  // target marks off while paused
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"  // the retry video and the promotion links
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/StoredIndex.h"
#include "game/common/UiSteps.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"
#include "game/shell/ads/_ads_manager.h"

namespace game {

using namespace eng;

namespace {

// Takes the object that carries the label, not the label itself. A missing object or one without a
// Text component is skipped silently, so update() can write all three counters in scenes that lack
// some of them.
void write(const Ref<GameObject>& obj, const std::string& value) {
  if (!obj) return;
  if (auto* text = obj->get_component<Text>()) text->text = value;
}

// Asks for visibility in the hierarchy, so a panel whose parent is hidden counts as not showing,
// as does an empty reference.
bool showing(const Ref<GameObject>& obj) { return obj && obj->active_in_hierarchy(); }

}  // namespace

pause_game* pause_game::instance(App& app) { return statics(app).instance.get(); }

// Switches the canvas component and leaves its object active. Before start() has filled `touch`,
// or in a scene without a touch canvas, the call does nothing.
void pause_game::set_touch(bool on) {
  if (touch) touch->set_enabled(on);
}

// Tells a won mission from the other cases; load_home() and restart_level() choose their route by
// it.
bool pause_game::completion_panel_up() const { return showing(CompletePanel); }

// ---- lifecycle ----

void pause_game::start() {
  statics(app()).instance = this;
  set_active(top_bar, false);
  PauseFlag = false;
  set_active(action_Camera, false);
  // Taken once here because pause(), resume_game() and Instruction_panel() reach the canvas
  // through set_touch(), which needs this reference.
  if (touch_canvas) touch = touch_canvas->get_component<Canvas>();
  set_active(pause_canvas, false);
  set_active(bullets_text, true);
  set_active(coins_text, true);
  set_active(coins_text_fail, true);
  set_active(coins_complete, true);
  // The camera hidden above comes on when this sequence reaches Instruction_panel().
  start_sequence("instructions");
}

// One gate for both directions: whatever forbids opening the panel also forbids closing it with
// the button or the back key. pause() and resume_game() don't ask it themselves, so a direct call
// to them goes through regardless.
bool pause_game::may_toggle_pause() const {
  if (app().prefs().get_int(keys::user) != 1) return false;
  if (showing(FailPanel) || showing(CompletePanel)) return false;
  // A scene without an outcome controller has no outcome to wait for.
  if (GameObject* script = app().find(names::Veltor_Script))
    if (auto* stat = script->get_component<GameStat>(); stat && !stat->CheckPauseFlag) return false;
  // The rifle's static flag must be up as well, so the panel stays as it is while no rifle is
  // active.
  if (!Gun::statics(app()).Active) return false;
  if (mission_briefing_script* briefing = mission_briefing_script::instance(app()))
    if (briefing->briefing_bool) return false;
  return true;
}

void pause_game::update() {
  bool pressed = input().button_down("Pause") || input().key_down(kBackKey);
  // PauseFlag is read after the gate, so one press either opens or closes the panel, never both in
  // the same frame.
  if (pressed && may_toggle_pause()) {
    if (PauseFlag) {
      resume_game();
    } else {
      pause();
    }
  }
  // Read from the store each frame, so the counters follow a coin change made anywhere without
  // being told of it.
  std::string coins = std::to_string(app().prefs().get_int(keys::coins));
  write(coins_text, coins);
  write(coins_text_fail, coins);
  write(coins_complete, coins);
}

// ---- pause and resume ----

void pause_game::pause() {
  PauseFlag = true;
  set_active(top_bar, true);
  set_active(action_Camera, false);
  // The stored index may not fit this scene's list, or its entry may be empty; both cases go to
  // the log line below instead of an access out of range.
  int index = stored::gun(app());
  if (index >= 0 && index < static_cast<int>(gun.size()) && gun[static_cast<size_t>(index)]) {
    gun[static_cast<size_t>(index)]->Zooming = false;
  } else {
    // The rest of the pause still happens: a half-open pause panel would leave the controls dead.
    log().error("pause_game.pause on '" + game_object().path() + "': no rifle in gun for gun index " +
                std::to_string(index) + " (" + std::to_string(gun.size()) + " listed) to stop zooming");
  }
  set_active(pause_canvas, true);
  set_touch(false);
  // Paired with start_tracking() in resume_game(); a new way out of the pause must call that too,
  // or the target marks stay off.
  app().system<IndicatorSystem>().stop_tracking();
  // Only full volume is silenced; a player's own lower setting is left alone.
  if (app().prefs().get_float(keys::sound) == 1.0f) AudioListener::set_volume(app(), 0);
}

void pause_game::resume_game() {
  PauseFlag = false;
  // Mirrors the test in pause(). With a stored 0.7 neither method touches the volume; with 1.0 it
  // goes to 0 and back to 1.
  if (app().prefs().get_float(keys::sound) == 1.0f) AudioListener::set_volume(app(), 1);
  set_active(top_bar, false);
  set_active(action_Camera, true);
  set_touch(true);
  set_active(pause_canvas, false);
  // Sets normal speed outright; a different scale from before the pause isn't remembered.
  time().time_scale = 1;
  app().system<IndicatorSystem>().start_tracking();
}

// ---- navigation ----

void pause_game::load_levels() {
  time().time_scale = 1;
  app().scenes().load(names::Menu_Scene);
  // MainMenu::start() reads this 1 and opens the mission list instead of the main panel.
  // load_home() doesn't set it.
  app().statics<GameStatStatics>().DummyStats = 1;
}

void pause_game::load_home() {
  time().time_scale = 1;
  // Just the completed last mission, number 48, takes the detour over the picture; leaving it
  // unfinished goes straight to the menu.
  if (completion_panel_up() && app().prefs().get_int(keys::level_num) == kLastMission) {
    // The cross-promotion picture loads the menu when it is closed.
    if (mission_briefing_script* briefing = mission_briefing_script::instance(app())) {
      briefing->promo_init_fun_show_last_level_home();
      return;
    }
    log().error(
        "pause_game.load_home: no mission_briefing_script to show the cross-promotion picture; "
        "going straight to the menu");
  }
  app().scenes().load(names::Menu_Scene);
}

// Leads to the menu by the same route as load_home(), with the loading canvas started first; it
// picks no mission itself.
void pause_game::next() {
  time().time_scale = 1;
  start_sequence("Wait");
  load_home();
}

void pause_game::restart_level() {
  PrefsStore& prefs = app().prefs();
  time().time_scale = 1;
  prefs.set_int(keys::try_counter, prefs.get_int(keys::try_counter) + 1);
  // Overwrites ammo_pack with the stored ammo value, so the new attempt doesn't begin with what
  // was left of the last one.
  prefs.set_int(keys::ammo_pack, prefs.get_int(keys::ammo));
  if (out_of_ammo) out_of_ammo->set_enabled(false);
  start_sequence("Wait");
  // Mutes before the reload, again just at full volume, so a lower setting of the player's stays
  // as it is.
  if (prefs.get_float(keys::sound) == 1.0f) AudioListener::set_volume(app(), 0);
  int level = prefs.get_int(keys::level_num);
  // Three routes: without the completion panel an ad call precedes the reload, after the last
  // mission the promotion picture comes first, and after other completed missions the reload is
  // immediate.
  if (!completion_panel_up()) {
    if (_ads_manager* ads = _ads_manager::Instance(app())) ads->Comp_ad();
    app().scenes().load(names::MyLevels);
  } else if (level == kLastMission) {
    // The cross-promotion picture reloads the mission when it is closed.
    if (mission_briefing_script* briefing = mission_briefing_script::instance(app())) {
      briefing->promo_init_fun_show_last_level_restart();
    } else {
      log().error(
          "pause_game.restart_level: no mission_briefing_script to show the cross-promotion picture; "
          "restarting at once");
      app().scenes().load(names::MyLevels);
    }
  } else {
    app().scenes().load(names::MyLevels);
  }
  // A first-time player who restarts the first mission gets the tutorial again.
  if (prefs.get_int(keys::user) == 0 && prefs.get_int(keys::Tutorial_lvl1) == 1 && level == 0)
    prefs.set_int(keys::Tutorial_lvl1, 0);
}

// The reward is a fresh start of the mission through restart_level(), so it also raises
// try_counter and refills ammo_pack. The callback holds a Ref that can be tested, since a plain
// `this` could outlive the scene.
void pause_game::Relife() {
  Ref<pause_game> self(this);
  app().system<Services>().ads().show_rewarded_video(kRelifeAdvert, [self] {
    // The player may have left the mission while the video played.
    if (self) self->restart_level();
  });
}

void pause_game::Instruction_panel() {
  time().time_scale = 1;
  set_active(action_Camera, true);
  set_touch(true);
}

void pause_game::open_promo_ban_links() {
  int i = cross_promo_banner_val;
  // With three addresses the indexes 0 to 2 pass; -1 and 3 are logged and open nothing.
  if (i < 0 || i >= static_cast<int>(ban_promo_links.size())) {
    log().error("pause_game.open_promo_ban_links on '" + game_object().path() + "': ban_promo_links has " +
                std::to_string(ban_promo_links.size()) + " addresses, none at cross_promo_banner_val " +
                std::to_string(i));
    return;
  }
  app().system<Services>().platform().open_url(ban_promo_links[static_cast<size_t>(i)]);
}

// ---- timed sequences ----

Sequence pause_game::instructions() {
  co_await wait(kInstructionsDelay);
  Instruction_panel();
}

// Covers the screen for kLoadingShown, three seconds, and then puts the counters back. The second
// half matters when the scene stays up, for instance behind the promotion picture.
Sequence pause_game::Wait() {
  set_active(bullets_text, false);
  set_active(coins_text, false);
  if (out_of_ammo) out_of_ammo->set_enabled(false);
  set_active(loading_canvas, true);
  co_await wait(kLoadingShown);
  set_active(loading_canvas, false);
  set_active(bullets_text, true);
  set_active(coins_text, true);
}

void pause_game::describe(ClassBuilder<pause_game>& c) {
  using P = pause_game;
  // The names given to start_sequence(), "instructions" and "Wait", match the ops registered here;
  // rename them in both places together.
  c.static_field("instance", &pause_gameStatics::instance)
      .static_field("gun_up", &pause_gameStatics::gun_up)
      .static_field("level_panel", &pause_gameStatics::level_panel);
  c.field("touch_canvas", &P::touch_canvas)
      .field("pause_canvas", &P::pause_canvas)
      .field("loading_canvas", &P::loading_canvas)
      .field("action_Camera", &P::action_Camera)
      .field("top_bar", &P::top_bar)
      .field("out_of_ammo", &P::out_of_ammo)
      .field("coins_text", &P::coins_text)
      .field("coins_text_fail", &P::coins_text_fail)
      .field("coins_complete", &P::coins_complete)
      .field("bullets_text", &P::bullets_text)
      .field("gun", &P::gun)
      .field("touch", &P::touch)
      .field("FailPanel", &P::FailPanel)
      .field("CompletePanel", &P::CompletePanel)
      .field("PauseFlag", &P::PauseFlag)
      .field("cross_promo_banner_val", &P::cross_promo_banner_val)
      .field("ban_promo_links", &P::ban_promo_links);
  c.op("pause", &P::pause)
      .op("resume_game", &P::resume_game)
      .op("load_levels", &P::load_levels)
      .op("load_home", &P::load_home)
      .op("next", &P::next)
      .op("restart_level", &P::restart_level)
      .op("Relife", &P::Relife)
      .op("Instruction_panel", &P::Instruction_panel)
      .op("open_promo_ban_links", &P::open_promo_ban_links)
      .op("instructions", &P::instructions)
      .op("Wait", &P::Wait);
}

}  // namespace game
