#include "engine/scene/SceneLink.h"

namespace eng {

void SceneLink::open() { app().scenes().load(scene); }

void SceneLink::describe(ClassBuilder<SceneLink>& c) {
  c.field("scene", &SceneLink::scene).op("open", &SceneLink::open);
}

}  // namespace eng
