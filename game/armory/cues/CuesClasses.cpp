// The menus' small guiding cues: the mission's opening hand, gliding and self-hiding widgets, an
// animation flag set at start and a self-filling loading slider.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/armory/cues/HandAnimationScript.h"
#include "game/armory/cues/SliderScript.h"
#include "game/armory/cues/move_image_code.h"
#include "game/armory/cues/onAnimatoionOnStartOfAnimator.h"
#include "game/armory/cues/self_off.h"

namespace game {

void register_cues_classes(eng::ClassRegistry& reg) {
  reg.add<HandAnimationScript>("HandAnimationScript");
  reg.add<move_image_code>("move_image_code");
  reg.add<onAnimatoionOnStartOfAnimator>("onAnimatoionOnStartOfAnimator");
  reg.add<self_off>("self_off");
  reg.add<SliderScript>("SliderScript");
}

}  // namespace game
