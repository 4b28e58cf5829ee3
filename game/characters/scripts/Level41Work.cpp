#include "game/characters/scripts/Level41Work.h"

#include "engine/core/Reflect.h"
#include "game/characters/scripts/ScriptSupport.h"

namespace game {

// Unlike mission 30's, the count is followed from the start: the score line shows all along.
void Level41Work::update() {
  scripts::show_score_line(app());
  follow_the_count();
}

void Level41Work::describe(eng::ClassBuilder<Level41Work>& c) { c.base<Level30Work>(); }

}  // namespace game
