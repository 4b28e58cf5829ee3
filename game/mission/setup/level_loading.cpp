#include "game/mission/setup/level_loading.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Saturating.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/LevelAIScript.h"  // the fire control held by a level script
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/EnemyCounter.h"

namespace game {

using namespace eng;

namespace {

// Icons the clip of the equipped gun shows: the hunting rifle's depend on its magazine level.
int clip_icons(App& app) {
  if (app.prefs().get_int(keys::gun) != 0) return 4;
  int mag = app.prefs().get_int(keys::GunMagazine1);
  return mag <= 0 ? 2 : (mag == 1 ? 3 : 4);
}

}  // namespace

void level_loading::on_create() {
  statics(app()).instance = this;
  cross_fade_white(1, kFadeSeconds);
  start_sequence("FadeIn", FadeIn());
  int user = app().prefs().get_int(keys::user);
  // The tutorial mission has no pause.
  if (user == 0) set_active(pause_btn, false);
  if (user == 1) set_active(pause_btn, true);
}

Sequence level_loading::FadeIn() {
  co_await wait(kFadeHold);
  cross_fade_white(0, kFadeSeconds);
}

void level_loading::start() {
  AudioListener::set_volume(app(), app().prefs().get_float(keys::sound));
  statics(app()).failed = false;
  bullet_count = 0;
  temp = false;
  set_active(action_Camera, false);
  if (touch_canvas) touch = touch_canvas->get_component<Canvas>();
  // Play begins with the pause menu's hand-over, which switches the touch controls back on.
  if (touch) touch->set_enabled(false);
  ReloadFlag = true;
  WhiteBullets = app().prefs().get_int(keys::NumOfBullets);
}

void level_loading::clip_published() {
  if (!temp && bullet_count == 0) WhiteBullets = app().prefs().get_int(keys::NumOfBullets);
}

void level_loading::update() {
  advance_fade();
  PrefsStore& prefs = app().prefs();
  if (input().button_down("Fire1")) {
    // A press with no icon left (during a reload) is ignored as a whole, count included.
    int index = WhiteBullets - 1;
    if (index < 0 || index >= static_cast<int>(ammo_white.size()) || !ammo_white[index]) return;
    ammo_white[index]->set_active(false);
    --WhiteBullets;
    ++bullet_count;
  }
  int clip = prefs.get_int(keys::NumOfBullets);
  // A clip of 0 means no rifle has published its clip yet.
  if (clip > 0 && bullet_count >= clip && !temp &&
      prefs.get_string(keys::level_failed_complete) == keys::level_failed_complete_null)
    start_reload();
  // Until a rifle has started in this scene (it stays down during the briefing), "ammo_pack" still
  // holds what an earlier scene left there, or 0: the label waits for the rifle rather than read "1 / 0".
  if (ammos && !Gun::instance(app()))
    ammos->text.clear();
  else if (ammos)
    ammos->text = std::to_string(saturating_add(prefs.get_int(keys::ammo), 1)) + " / " +
                  std::to_string(prefs.get_int(keys::ammo_pack));
}

GameObject* level_loading::reload_model() const {
  bool hunting_rifle = app().prefs().get_int(keys::gun) == 0;
  return app().find_with_tag(hunting_rifle ? tags::gun_used2 : tags::gun_used);
}

namespace {

Gun* equipped_rifle(App& app) {
  GameObject* obj = app.find_with_tag(tags::gun_used);
  if (!obj) return nullptr;
  if (Gun* g = obj->get_component<Gun>()) return g;
  return obj->get_component_in_children<Gun>(true);
}

}  // namespace

void level_loading::start_reload() {
  temp = true;
  set_active(FireButton, false);
  if (ZoomSlider) ZoomSlider->interactable = false;
  // Each step stands alone: a missing model must not leave the reload without its refill.
  if (GameObject* model = reload_model())
    if (auto* anim = model->get_component<Animation>()) anim->play(kReloadClip, kReloadSpeed);
  set_active(ReloadSound, true);
  invoke("Refill", kRefillDelay);
  if (Gun* rifle = equipped_rifle(app())) flag = rifle->Zooming;
  set_active(MyScope, false);
  ReloadFlag = false;
}

void level_loading::Refill() {
  if (GameObject* script = app().find(names::Veltor_Script))
    if (auto* counter = script->get_component<EnemyCounter>())
      if (counter->TotalEnemies <= 0) return;
  // The bullet camera has taken over: the rifle stays down until the scene ends.
  if (Gun::statics(app()).dummyVar != 0) return;
  bullet_count = 0;
  WhiteBullets = app().prefs().get_int(keys::NumOfBullets);
  temp = false;
  int icons = clip_icons(app());
  for (int i = 0; i < icons && i < static_cast<int>(ammo_white.size()); ++i) set_active(ammo_white[i], true);
  ReloadFlag = true;
  // A level script holding the fire control (the player is already dead) keeps it away.
  if (!app().statics<LevelAIScriptStatics>().FireButtonOnFlag) set_active(FireButton, true);
  if (ZoomSlider) ZoomSlider->interactable = true;
  if (GameObject* model = reload_model())
    if (auto* anim = model->get_component<Animation>()) anim->stop(kReloadClip);
  set_active(ReloadSound, false);
  if (Gun* rifle = equipped_rifle(app())) rifle->Zooming = flag;
}

void level_loading::cross_fade_white(float alpha, float seconds) {
  if (!whiteScreen) return;
  fade_from_ = whiteScreen->color.a;
  fade_to_ = alpha;
  fade_seconds_ = seconds;
  fade_elapsed_ = 0;
  fading_ = true;
  if (seconds <= 0) advance_fade();
}

void level_loading::advance_fade() {
  if (!fading_ || !whiteScreen) return;
  fade_elapsed_ += time().unscaled_delta;
  float t = fade_seconds_ > 0 ? clamp01(fade_elapsed_ / fade_seconds_) : 1.0f;
  whiteScreen->color.a = lerp(fade_from_, fade_to_, t);
  if (t >= 1) fading_ = false;
}

void level_loading::describe(ClassBuilder<level_loading>& c) {
  c.field("touch_canvas", &level_loading::touch_canvas)
      .field("touch", &level_loading::touch)
      .field("action_Camera", &level_loading::action_Camera)
      .field("ammos", &level_loading::ammos)
      .field("ammo_white", &level_loading::ammo_white)
      .field("whiteScreen", &level_loading::whiteScreen)
      .field("bullet_count", &level_loading::bullet_count)
      .field("temp", &level_loading::temp)
      .field("FireButton", &level_loading::FireButton)
      .field("flag", &level_loading::flag)
      .field("MyScope", &level_loading::MyScope)
      .field("ReloadFlag", &level_loading::ReloadFlag)
      .field("ZoomSlider", &level_loading::ZoomSlider)
      .field("WhiteBullets", &level_loading::WhiteBullets)
      .field("ReloadSound", &level_loading::ReloadSound)
      .field("pause_btn", &level_loading::pause_btn)
      .field("level17_text", &level_loading::level17_text)
      .static_field("instance", &level_loadingStatics::instance)
      .static_field("failed", &level_loadingStatics::failed)
      .op("Refill", &level_loading::Refill)
      .op("FadeIn", &level_loading::FadeIn);
}

}  // namespace game
