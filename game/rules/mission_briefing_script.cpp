/*
 * Runs a mission from its spawn to the moment the player takes over. on_create hides the play
 * controls and spawns the level, start fills and types the texts and schedules a freeze, and
 * briefing_panel_off undoes both the hiding and the freeze. The freeze itself is done by
 * mission_initial_work, reached through its shared instance. The stored preferences choose the
 * mission, the texts and whether the tutorial applies. A separate group of methods shows one
 * randomly chosen promotion picture and loads a scene when it is closed.
 */
#include "game/rules/mission_briefing_script.h"

#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/StoredIndex.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"
#include "game/rules/TutorialLevel.h"
#include "game/rules/Typewriter.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

namespace {
// The bounds check for lists indexed by stored or passed numbers: with three entries, -1 and 3
// both give null. The pointer leads into the list itself, so it must not be kept across a change
// to the list.
template <class T>
const T* at(const std::vector<T>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}
}  // namespace

mission_briefing_script* mission_briefing_script::instance(App& app) {
  return app.statics<mission_briefing_scriptStatics>().instance.get();
}

std::string mission_briefing_script::mission_number_label(int level_num1) {
  // The largest int has ten digits, so 16 bytes are enough, and the saturating add keeps that
  // value from overflowing. The width is a minimum: index 8 gives "09" and index 99 gives "100".
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", saturating_add(level_num1, 1));
  return std::string("关卡 ") + buf;
}

void mission_briefing_script::show(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->set_active(on);
}

void mission_briefing_script::set_text(const Ref<GameObject>& obj, const std::string& text) {
  if (!obj) return;
  if (auto* t = obj->get_component<Text>()) t->text = text;
}

void mission_briefing_script::on_create() {
  app().statics<mission_briefing_scriptStatics>().instance = this;
  camera_single_double_fun();
  briefing_bool = true;
  // These stay off while the briefing is up; the camera, the pause button, the zoom slider and the
  // pad come back through briefing_panel_off, some of them under conditions.
  show(fps_camera, false);
  show(SliderButton, false);
  show(ZoomSlider, false);
  show(pause_btn, false);
  show(bullet_lost_img, false);
  block_pad(look_touch_pad, true);

  // An index outside Levels or an empty template spawns nothing, and the later steps that use
  // mylevel then skip themselves.
  if (const TemplateRef* level = at(Levels, stored::mission(app(), keys::level_num1));
      level && !level->empty()) {
    mylevel = app().spawn_template(level->path);
  }
  // The vantage point is the template's third child; without one the player stays put.
  if (mylevel && player) {
    if (GameObject* spot = mylevel->child(2)) {
      player->set_position(spot->position());
      player->set_euler_angles(spot->euler_angles());
    }
  }
}

void mission_briefing_script::camera_single_double_fun() {
  // Only the stored values 12 and 41 split the screen. briefing_panel_off hides the image and this
  // camera again, whatever the mission.
  int level = app().prefs().get_int(keys::level_num, 0);
  if (level != 12 && level != 41) return;
  show(split_screen_img_lvl13, true);
  // Shifted left by half a screen: the right half of the view shows on the left half.
  if (enemy_focus_camera)
    if (auto* cam = enemy_focus_camera->get_component<Camera>()) cam->viewport = Rect{-0.5f, 0, 1, 1};
}

void mission_briefing_script::start() {
  PrefsStore& prefs = app().prefs();
  // The number and both briefings follow level_num1, while the target line below follows
  // level_num. An index without a string leaves the widget's present text in place, and that text
  // is then typed.
  int level1 = prefs.get_int(keys::level_num1, 0);
  set_text(mission_number_text, mission_number_label(level1));
  if (const std::string* s = at(short_briefing_strings, level1)) set_text(mission_short_briefing, *s);
  if (const std::string* s = at(detail_briefing_strings, level1)) set_text(mission_detail_briefing, *s);
  if (const std::string* s = at(Texts_target, stored::mission(app(), keys::level_num)))
    set_text(TargetText, *s);
  show(TargetText, true);

  text_short_desp = mission_short_briefing ? mission_short_briefing->get_component<Text>() : nullptr;
  text_long_desp = mission_detail_briefing ? mission_detail_briefing->get_component<Text>() : nullptr;
  // The typing takes its words from the widget itself, so the texts above must be set before
  // either sequence starts.
  if (text_short_desp) start_sequence("typewriter_Effect_short_desp");
  if (text_long_desp) start_sequence("typewriter_Effect_long_desp");

  // Gives the mission two seconds to run before it is frozen. Closing the briefing earlier cancels
  // this call.
  invoke("mission_init_work", kMissionInitDelay);
  // Drawn once, so that showing and hiding address the same picture. With no pictures in the list,
  // at() turns the index into null and nothing is shown.
  cross_promo_init_val = random().range(0, static_cast<int>(cross_promo_init_imgs.size()));
}

Sequence mission_briefing_script::typewriter_Effect_short_desp() {
  // Two typings of one label would both append to it and mix their letters, so a running one is
  // stopped first. This method is no coroutine itself: the stop happens at the call, before the
  // new sequence is returned.
  stop_sequence("typewriter_Effect_short_desp");
  // The pace is read anew at each letter, so a change of waitTime takes effect in the middle of a
  // text. The Ref lets the callback outlive this component and fall back to 0.025 seconds.
  return typewriter(text_short_desp, [self = Ref<mission_briefing_script>(this)] {
    return self ? static_cast<double>(self->waitTime) : 0.025;
  });
}

Sequence mission_briefing_script::typewriter_Effect_long_desp() {
  // Stops only the long text's own typing; the short one runs on beside it at the same waitTime.
  stop_sequence("typewriter_Effect_long_desp");
  return typewriter(text_long_desp, [self = Ref<mission_briefing_script>(this)] {
    return self ? static_cast<double>(self->waitTime) : 0.025;
  });
}

void mission_briefing_script::mission_init_work() {
  if (mission_initial_work* rules = mission_initial_work::instance(app())) {
    // The order matters: disableNewGameObject also hides the head-shot indicators, so showing them
    // first would leave them hidden.
    rules->disableNewGameObject();
    rules->headshot_indicator_show();
  }
}

void mission_briefing_script::mission_init_work_redo() {
  if (mission_initial_work* rules = mission_initial_work::instance(app())) rules->enableNewGameObject();
}

void mission_briefing_script::briefing_panel_off() {
  PrefsStore& prefs = app().prefs();
  int user = prefs.get_int(keys::user, 0);
  int level = prefs.get_int(keys::level_num, 0);
  show(briefing_panel, false);
  if (user == 1) show(pause_btn, true);
  show(fps_camera, true);
  show(enemy_focus_camera, false);
  show(split_screen_img_lvl13, false);
  show(GunViewCamera, true);

  Slider* slider = ZoomSlider ? ZoomSlider->get_component<Slider>() : nullptr;
  // With user 0 and level 0 the slider is made interactable but stays hidden, and the pad stays
  // blocked. With user 0 and level 3, or with any other user, both are released here.
  const bool tutorial = tutorial_mission && level == 0 && user == 0;
  if (!tutorial) {
    show(ZoomSlider, true);
    if (slider) slider->interactable = true;
    block_pad(look_touch_pad, false);
  } else {
    // A first-time player in the first mission: the tutorial releases the slider and the pad.
    if (slider) slider->interactable = true;
  }

  // A stored gun of 0 looks for the gun_used2 tag, any other value for gun_used. A gun without an
  // Animation simply skips its opening move.
  std::string_view gun_tag = stored::gun(app()) != 0 ? tags::gun_used : tags::gun_used2;
  if (GameObject* gun = app().find_with_tag(gun_tag))
    if (auto* anim = gun->get_component<Animation>()) anim->play("StartGunAnimation");

  // Takes the rules from the spawned level's own object, so nothing is marked when no level was
  // spawned.
  if (mylevel)
    if (auto* rules = mylevel->get_component<mission_initial_work>()) rules->indicator_work_fun();
  gun_cross_hair_bool = true;
  // TutorialLevel is looked up on this same object. A stored Tutorial_lvl1 other than 0 keeps it
  // from being switched on.
  if (tutorial_mission && user == 0 && prefs.get_int(keys::Tutorial_lvl1, 0) == 0)
    if (auto* cues = get_component<TutorialLevel>()) cues->set_enabled(true);
  briefing_bool = false;
  // If the panel closes within the first two seconds, the freeze is still pending. Left alone, it
  // would fire after the release below and stop the mission in the middle of play.
  cancel_invoke("mission_init_work");
  mission_init_work_redo();
  // The release does not touch the head-shot indicators, so they are hidden separately.
  if (mission_initial_work* rules = mission_initial_work::instance(app())) rules->headshot_indicator_hide();
}

void mission_briefing_script::promo_init_fun_show() {
  if (const Ref<GameObject>* img = at(cross_promo_init_imgs, cross_promo_init_val)) show(*img, true);
}

void mission_briefing_script::promo_init_fun_show_last_level_home() {
  promo_init_fun_show();
  // Only records where to go; the scene is loaded when the picture is closed.
  home_promo_pressed = true;
}

void mission_briefing_script::promo_init_fun_show_last_level_restart() {
  promo_init_fun_show();
  restart_promo_pressed = true;
}

void mission_briefing_script::promo_init_fun_show_last_level_next() {
  promo_init_fun_show();
  next_promo_pressed = true;
}

void mission_briefing_script::promo_init_fun_hide() {
  if (const Ref<GameObject>* img = at(cross_promo_init_imgs, cross_promo_init_val)) show(*img, false);
  // After a plain promo_init_fun_show no flag is set, so closing the picture just hides it. The
  // flags are not cleared here: home and next lead to the menu scene, restart to the mission
  // scene.
  if (home_promo_pressed) app().scenes().load(names::Menu_Scene);
  if (restart_promo_pressed) app().scenes().load(names::MyLevels);
  if (next_promo_pressed) app().scenes().load(names::Menu_Scene);
}

void mission_briefing_script::promo_init_open_link(int val) {
  // The index comes from the caller, not from cross_promo_init_val; one outside the list opens
  // nothing.
  if (const std::string* link = at(cross_promo_init_links, val))
    app().system<Services>().platform().open_url(*link);
}

void mission_briefing_script::describe(ClassBuilder<mission_briefing_script>& c) {
  using M = mission_briefing_script;
  c.field("player", &M::player).field("Texts_target", &M::Texts_target).field("TargetText", &M::TargetText);
  c.field("GunViewCamera", &M::GunViewCamera).field("fps_camera", &M::fps_camera);
  c.field("enemy_focus_camera", &M::enemy_focus_camera).field("SliderButton", &M::SliderButton);
  c.field("ZoomSlider", &M::ZoomSlider).field("look_touch_pad", &M::look_touch_pad);
  c.field("briefing_panel", &M::briefing_panel).field("mission_number_text", &M::mission_number_text);
  c.field("mission_short_briefing", &M::mission_short_briefing);
  c.field("mission_detail_briefing", &M::mission_detail_briefing).field("pause_btn", &M::pause_btn);
  c.field("split_screen_img_lvl13", &M::split_screen_img_lvl13).field("score_text", &M::score_text);
  c.field("gun_cross_hair_bool", &M::gun_cross_hair_bool);
  c.field("short_briefing_strings", &M::short_briefing_strings);
  c.field("detail_briefing_strings", &M::detail_briefing_strings);
  c.field("home_promo_pressed", &M::home_promo_pressed)
      .field("restart_promo_pressed", &M::restart_promo_pressed);
  c.field("next_promo_pressed", &M::next_promo_pressed).field("text_short_desp", &M::text_short_desp);
  c.field("text_long_desp", &M::text_long_desp).field("waitTime", &M::waitTime);
  c.field("briefing_bool", &M::briefing_bool).field("cross_promo_init_val", &M::cross_promo_init_val);
  c.field("cross_promo_init_imgs", &M::cross_promo_init_imgs);
  c.field("cross_promo_init_links", &M::cross_promo_init_links);
  c.field("tutorial_gameobject", &M::tutorial_gameobject).field("Levels", &M::Levels);
  c.field("mylevel", &M::mylevel).field("bullet_lost_img", &M::bullet_lost_img);
  c.field("minX", &M::minX).field("maxX", &M::maxX).field("tutorial_mission", &M::tutorial_mission);
  c.static_field("instance", &mission_briefing_scriptStatics::instance);
  c.op("camera_single_double_fun", &M::camera_single_double_fun)
      .op("mission_init_work", &M::mission_init_work);
  c.op("mission_init_work_redo", &M::mission_init_work_redo).op("briefing_panel_off", &M::briefing_panel_off);
  // start passes these two names to start_sequence, and "mission_init_work" to invoke, as strings,
  // so a rename has to reach both places.
  c.op("typewriter_Effect_short_desp", &M::typewriter_Effect_short_desp);
  c.op("typewriter_Effect_long_desp", &M::typewriter_Effect_long_desp);
  c.op("promo_init_fun_show", &M::promo_init_fun_show);
  c.op("promo_init_fun_show_last_level_home", &M::promo_init_fun_show_last_level_home);
  c.op("promo_init_fun_show_last_level_restart", &M::promo_init_fun_show_last_level_restart);
  c.op("promo_init_fun_show_last_level_next", &M::promo_init_fun_show_last_level_next);
  c.op("promo_init_fun_hide", &M::promo_init_fun_hide).op("promo_init_open_link", &M::promo_init_open_link);
}

}  // namespace game
