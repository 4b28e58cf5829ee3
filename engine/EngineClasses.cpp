/*
 * Fills one registry with the engine's components by handing the same reference to each module's
 * own register function in turn.
 */
#include "engine/EngineClasses.h"

namespace eng {

void register_engine_classes(ClassRegistry& reg) {
  register_anim_classes(reg);
  register_audio_classes(reg);
  register_indicator_classes(reg);
  register_nav_classes(reg);
  register_physics_classes(reg);
  register_render_classes(reg);
  register_scene_classes(reg);
  register_touch_classes(reg);
  register_tween_classes(reg);
  register_ui_classes(reg);
}

}  // namespace eng
