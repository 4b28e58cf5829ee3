// The characters: the behaviour component and the level AI triggers.
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/LevelAIScript.h"

namespace game {

void register_characters_classes(eng::ClassRegistry& reg) {
  reg.add<Behaviour_AI>("Behaviour_AI");
  reg.add<LevelAIScript>("LevelAIScript");
}

}  // namespace game
