/*
 * Adds the level trigger component to the class registry under its own name.
 */
#include "game/characters/CharactersLevelAIClasses.h"

#include "game/characters/LevelAIScript.h"

namespace game {

void register_characters_classes_levelai(eng::ClassRegistry& reg) { reg.add<LevelAIScript>("LevelAIScript"); }

}  // namespace game
