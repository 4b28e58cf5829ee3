/*
 * Refreshes the score line on every update, so a change in the stored total shows by the next
 * frame.
 */
#include "game/characters/scripts/level42work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "game/characters/scripts/ScriptSupport.h"

namespace game {

using namespace eng;

void level42work::update() { scripts::show_score_line(app()); }

void level42work::describe(ClassBuilder<level42work>&) {}

}  // namespace game
