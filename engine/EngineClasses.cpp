#include "engine/EngineClasses.h"

#include "engine/anim/AnimClasses.h"
#include "engine/audio/AudioClasses.h"
#include "engine/indicator/IndicatorClasses.h"
#include "engine/nav/NavClasses.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderClasses.h"
#include "engine/scene/SceneLink.h"
#include "engine/touch/TouchClasses.h"
#include "engine/tween/TweenClasses.h"
#include "engine/ui/UiClasses.h"

namespace eng {

void register_engine_classes(ClassRegistry& reg) {
  register_anim_classes(reg);
  register_audio_classes(reg);
  register_indicator_classes(reg);
  register_nav_classes(reg);
  register_physics_classes(reg);
  register_render_classes(reg);
  register_touch_classes(reg);
  register_tween_classes(reg);
  register_ui_classes(reg);
  reg.add<SceneLink>("SceneLink");
}

}  // namespace eng
