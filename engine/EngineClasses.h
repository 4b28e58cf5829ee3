// Registers every component class of the engine's modules under its plain name. Each module keeps
// its own table (`<Module>Classes.cpp`); this is the list of those tables.
#pragma once

namespace eng {

class ClassRegistry;

void register_engine_classes(ClassRegistry& reg);

void register_anim_classes(ClassRegistry& reg);
void register_audio_classes(ClassRegistry& reg);
void register_indicator_classes(ClassRegistry& reg);
void register_nav_classes(ClassRegistry& reg);
void register_physics_classes(ClassRegistry& reg);
void register_render_classes(ClassRegistry& reg);
void register_scene_classes(ClassRegistry& reg);
void register_touch_classes(ClassRegistry& reg);
void register_tween_classes(ClassRegistry& reg);
void register_ui_classes(ClassRegistry& reg);

}  // namespace eng
