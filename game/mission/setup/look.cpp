/*
 * Looks the briefing camera up by name once at start, then turns its object to face it on each
 * update while the target exists.
 */
#include "game/mission/setup/look.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void look::start() { target = app().find(kBriefingCamera); }

void look::update() {
  if (target) game_object().look_at(target->position());
}

void look::describe(ClassBuilder<look>& c) { c.field("target", &look::target); }

}  // namespace game
