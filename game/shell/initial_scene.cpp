/*
 * Schedules loaddd by name, so the string given to invoke must match the one registered in
 * describe for the delayed call to find it.
 */
#include "game/shell/initial_scene.h"

#include "engine/core/App.h"
#include "engine/scene/SceneManager.h"
#include "game/common/SceneNames.h"

namespace game {

using namespace eng;

void initial_scene::start() { invoke("loaddd", kDelay); }

void initial_scene::loaddd() { app().scenes().load(names::Menu_Scene_index); }

void initial_scene::describe(ClassBuilder<initial_scene>& c) { c.op("loaddd", &initial_scene::loaddd); }

}  // namespace game
