/*
 * Exposes a scene name as a field and an operation that passes it to SceneManager::load.
 */
#include "engine/scene/SceneLink.h"

#include "engine/core/App.h"
#include "engine/scene/SceneManager.h"

namespace eng {

void SceneLink::open() { app().scenes().load(scene); }

void SceneLink::describe(ClassBuilder<SceneLink>& c) {
  c.field("scene", &SceneLink::scene).op("open", &SceneLink::open);
}

}  // namespace eng
