/*
 * Runs the mission's opening as a chain of steps: start plays the hand clip and schedules the
 * freeze, SetTimeScaleZero halts time and unlocks the slide button, SetTimeScaleOne resumes time
 * and schedules the last step, and HandAnimationOff swaps the hand for the gun view. The two
 * delayed steps are invoked by name, so those strings must match the methods.
 */
#include "game/armory/cues/HandAnimationScript.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"
#include "game/rules/TutorialLevel.h"

namespace game {

using namespace eng;

namespace {

// A missing object and an object without an Animation are both logged and skipped, so the calling
// step still finishes.
void play_clip(const Log& log, GameObject* obj, const char* clip, float speed) {
  Animation* anim = obj ? obj->get_component<Animation>() : nullptr;
  if (!anim) {
    log.error(std::string("HandAnimationScript: no Animation to play \"") + clip + "\" on" +
              (obj ? " \"" + obj->path() + "\"" : " a missing object"));
    return;
  }
  anim->play(clip, speed);
}

}  // namespace

void HandAnimationScript::start() {
  statics(app()).instance = this;
  // Stays false through the whole opening; HandAnimationOff sets it once the gun view is on.
  gun_on_for_crosshair = false;
  int mission = app().prefs().get_int(keys::level_num);
  // The stored mission number is a direct index into the sprites. Out of range, the picture stays
  // as it is and the opening still runs.
  if (mission >= 0 && mission < static_cast<int>(ImagesOfTarget.size())) {
    if (TargetImage) TargetImage->sprite = ImagesOfTarget[static_cast<size_t>(mission)];
  } else {
    log().error("HandAnimationScript on \"" + game_object().path() + "\": no target sprite for mission " +
                std::to_string(mission) + " (ImagesOfTarget has " + std::to_string(ImagesOfTarget.size()) +
                ")");
  }
  play_clip(log(), HandAnimation.get(), kHandClip, kHandSpeed);
  invoke("SetTimeScaleZero", kFreezeDelay);
}

void HandAnimationScript::SetTimeScaleZero() {
  time().time_scale = 0;
  // Becomes pressable only with the freeze, so the player cannot use it while the hand clip is
  // still playing.
  if (SlideButton) SlideButton->interactable = true;
  set_active(TapAnywhere, true);
}

void HandAnimationScript::SetTimeScaleOne() {
  time().time_scale = 1;
  invoke("HandAnimationOff", kGunViewDelay);
  set_active(TapAnywhere, false);
  // Hides the button's whole object, not just its reaction to presses.
  if (SlideButton) SlideButton->game_object().set_active(false);
}

// The zoom slider is unlocked only here, after the cameras have been swapped.
void HandAnimationScript::HandAnimationOff() {
  set_active(BlackShade, true);
  set_active(GunViewCamera, true);
  set_active(HandAnimationCamera, false);
  set_active(HandAnimation, false);
  // The hunting rifle's model carries its own tag.
  bool hunting_rifle = app().prefs().get_int(keys::gun) == 0;
  play_clip(log(), app().find_with_tag(hunting_rifle ? tags::gun_used2 : tags::gun_used), kGunClip, 1.0f);
  if (ZoomSlider) ZoomSlider->interactable = true;
  gun_on_for_crosshair = true;
  // The tutorial component is enabled only while both stored values are 0, and it has to sit on
  // this same object to be found.
  if (app().prefs().get_int(keys::Tutorial) == 0 && app().prefs().get_int(keys::Tutorial_lvl1) == 0)
    if (auto* tutorial = get_component<TutorialLevel>()) tutorial->set_enabled(true);
}

void HandAnimationScript::describe(ClassBuilder<HandAnimationScript>& c) {
  c.static_field("instance", &HandAnimationScriptStatics::instance)
      .field("HandAnimationCamera", &HandAnimationScript::HandAnimationCamera)
      .field("HandAnimation", &HandAnimationScript::HandAnimation)
      .field("GunViewCamera", &HandAnimationScript::GunViewCamera)
      .field("SlideButton", &HandAnimationScript::SlideButton)
      .field("SlideCircle", &HandAnimationScript::SlideCircle)
      .field("BlackShade", &HandAnimationScript::BlackShade)
      .field("ZoomSlider", &HandAnimationScript::ZoomSlider)
      .field("TapAnywhere", &HandAnimationScript::TapAnywhere)
      .field("TargetImage", &HandAnimationScript::TargetImage)
      .field("ImagesOfTarget", &HandAnimationScript::ImagesOfTarget)
      .field("gun_on_for_crosshair", &HandAnimationScript::gun_on_for_crosshair)
      .op("SetTimeScaleZero", &HandAnimationScript::SetTimeScaleZero)
      .op("SetTimeScaleOne", &HandAnimationScript::SetTimeScaleOne)
      .op("HandAnimationOff", &HandAnimationScript::HandAnimationOff);
}

}  // namespace game
