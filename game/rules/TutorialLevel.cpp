/*
 * Leads a new player through three steps: zoom, aim, fire. Delayed calls bring up the overlay and
 * the zoom cue; the frame update watches the zoom slider and schedules the aim cue; the physics
 * update then waits until the camera looks at the floor-tagged target and brings up the fire
 * control. The flags flag, flag_ray and aim_cue_up_ let each step happen once and in order. Each
 * step types its own line and sends one analytics event.
 */
#include "game/rules/TutorialLevel.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"  // the aiming ray
#include "engine/render/Camera.h"    // where the aiming ray starts
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/Typewriter.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

TutorialLevel* TutorialLevel::instance(App& app) {
  return app.statics<TutorialLevelStatics>().instance.get();
}

// References left unset in the scene are skipped, so a missing cue does not stop the steps.
void TutorialLevel::show(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->set_active(on);
}

void TutorialLevel::send_step(const char* event, const char* field) {
  app().system<Services>().analytics().send(event, {{field, 1}});
}

void TutorialLevel::start() {
  // Set before the early return below, so instance() finds this component even when nothing is
  // taught.
  app().statics<TutorialLevelStatics>().instance = this;
  flag = true;
  // Both stored numbers have to be 0 for the tutorial to run.
  if (app().prefs().get_int(keys::level_num) != 0 || app().prefs().get_int(keys::user) != 0) return;
  teaching_ = true;
  invoke("SetTutorial", kSetTutorialDelay);
  // Has to fire before SliderOn, which comes after kSetTutorialDelay plus kSliderOnDelay;
  // otherwise it would hide the zoom slider just shown.
  invoke("ObjectFalse", kObjectFalseDelay);
  // Looking around stays blocked until the aim step, so the player has to zoom first.
  block_pad(look_touch_pad, true);
}

void TutorialLevel::update() {
  // A returning player, or any later mission, is never taught: the steps stay idle.
  if (!teaching_) return;
  // Comes before the flag test because flag turns false after the zoom step, while the cues still
  // have to be retired during aiming and firing.
  retire_cues();
  if (!flag) return;
  if (!ZoomImage || !ZoomImage->active_in_hierarchy()) return;
  // The member Slider hides the widget type of the same name, hence the eng:: qualifier.
  auto* slider = Slider ? Slider->get_component<eng::Slider>() : nullptr;
  if (!slider || slider->value() <= kZoomThreshold) return;
  invoke("rotation_object_on", kRotationObjectOnDelay);
  if (mission_initial_work* rules = mission_initial_work::instance(app()))
    rules->turn_on_indicator_for_tutorialvl1();
  else
    log().error("TutorialLevel: no mission rule set is up; the target markers stay off");
  // Closes the zoom step; without it every later frame above the threshold would schedule the aim
  // cue again.
  flag = false;
  flag_ray = true;
}

void TutorialLevel::retire_cues() {
  // The fire cue points at the fire control: once that is gone (the shot is fired, a reload or the
  // bullet camera took it away) the arrow and its line go too.
  if (FireArrow && FireArrow->active_self() && !(FireButton && FireButton->active_in_hierarchy()))
    show(FireArrow, false);
  // After the decisive shot nothing is left to teach: the overlay and every cue leave the screen
  // for the bullet camera and the result.
  if (Gun::statics(app()).dummyVar != 0 || Gun::statics(app()).Var1 != 0) {
    // Repeats each frame while either value is nonzero, so a cue switched on late by a pending
    // delayed call is hidden again at the next update.
    show(ObjectOfTutorial, false);
    show(Hand, false);
    show(RotationObject, false);
    show(FireArrow, false);
  }
}

void TutorialLevel::fixed_update() {
  // flag_ray is set as soon as the zoom is done, but the aim cue follows after a delay. Without
  // the aim_cue_up_ test, a camera already on target would finish the aim step first, and the late
  // cue would then appear over the fire step.
  if (!teaching_ || !flag_ray || !aim_cue_up_) return;
  Camera* cam = Camera::main(app());
  if (!cam) return;
  GameObject& eye = cam->game_object();
  auto hit = app().system<PhysicsWorld>().raycast(Ray{eye.position(), eye.forward()}, kAimRayLength);
  // Only the object the ray reports counts; if it has another tag, the next physics step tries
  // again.
  if (!hit || hit->object().tag() != tags::floor) return;
  flag_ray = false;
  rotation_object_off();
}

// Clears the controls that the later steps bring back one by one.
void TutorialLevel::ObjectFalse() {
  show(RotationObject, false);
  show(Slider, false);
  show(StealthButton, false);
  show(FireButton, false);
}

void TutorialLevel::SetTutorial() {
  show(ObjectOfTutorial, true);
  invoke("SliderOn", kSliderOnDelay);
}

void TutorialLevel::SliderOn() {
  show(Slider, true);
  show(Hand, true);
  play_text_anim_fun(kZoomText);
  send_step("Level_1_zoom_v42", "zoom");
}

// Moves from zoom to aim: the pad is released here, since the player now has to turn the camera.
void TutorialLevel::rotation_object_on() {
  aim_cue_up_ = true;
  block_pad(look_touch_pad, false);
  show(Hand, false);
  show(Slider, false);
  show(RotationObject, true);
  play_text_anim_fun(kAimText);
  send_step("Level_1_aim_v42", "aim");
}

// Ends the aim step and starts the fire step, where the fire control first comes back after
// ObjectFalse hid it.
void TutorialLevel::rotation_object_off() {
  show(RotationObject, false);
  show(FireButton, true);
  show(FireArrow, true);
  play_text_anim_fun(kFireText);
  send_step("Level_1_shoot_v42", "shoot");
}

void TutorialLevel::StealthOn() {
  show(Slider, false);
  show(Hand, false);
  show(StealthArrow, true);
  show(StealthText, true);
  show(FireButton, false);
}

// Types the line at index val. With three entries, 2 is the last usable index and 3 is logged and
// ignored.
void TutorialLevel::play_text_anim_fun(int val) {
  // Stops the previous line first, since two running sequences would share text_to_animate; this
  // happens even when the new index turns out to be bad.
  stop_sequence("typewriter_Effect_tutorial");
  if (val < 0 || val >= static_cast<int>(texts_of_aniamtions.size()) ||
      !texts_of_aniamtions[static_cast<size_t>(val)]) {
    log().error("TutorialLevel.play_text_anim_fun(" + std::to_string(val) + ") on \"" + game_object().path() +
                "\": texts_of_aniamtions has no text widget there (" +
                std::to_string(texts_of_aniamtions.size()) + " entries); nothing is typed");
    return;
  }
  // Has to be set before the sequence starts, because the sequence takes its widget from this
  // field.
  text_to_animate = texts_of_aniamtions[static_cast<size_t>(val)];
  start_sequence("typewriter_Effect_tutorial");
}

Sequence TutorialLevel::typewriter_Effect_tutorial() { return typewriter(text_to_animate, waitseconds); }

void TutorialLevel::describe(ClassBuilder<TutorialLevel>& c) {
  using T = TutorialLevel;
  c.static_field("instance", &TutorialLevelStatics::instance)
      .field("ObjectOfTutorial", &T::ObjectOfTutorial)
      .field("RotationObject", &T::RotationObject)
      .field("Slider", &T::Slider)
      .field("StealthButton", &T::StealthButton)
      .field("FireButton", &T::FireButton)
      .field("Hand", &T::Hand)
      .field("StealthText", &T::StealthText)
      .field("StealthArrow", &T::StealthArrow)
      .field("ZoomImage", &T::ZoomImage)
      .field("FireArrow", &T::FireArrow)
      .field("look_touch_pad", &T::look_touch_pad)
      .field("flag", &T::flag)
      .field("flag_ray", &T::flag_ray)
      .field("texts_of_aniamtions", &T::texts_of_aniamtions)
      .field("text_to_animate", &T::text_to_animate)
      .field("waitseconds", &T::waitseconds);
  // These names match the strings given to invoke and start_sequence above, so a renamed step has
  // to be changed in both places.
  c.op("ObjectFalse", &T::ObjectFalse)
      .op("SetTutorial", &T::SetTutorial)
      .op("SliderOn", &T::SliderOn)
      .op("rotation_object_on", &T::rotation_object_on)
      .op("rotation_object_off", &T::rotation_object_off)
      .op("StealthOn", &T::StealthOn)
      .op("play_text_anim_fun", &T::play_text_anim_fun)
      .op("typewriter_Effect_tutorial", &T::typewriter_Effect_tutorial);
}

}  // namespace game
