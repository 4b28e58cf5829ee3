/*
 * Adds the behaviour component to the class registry under its own name.
 */
#include "game/characters/CharactersBehaviourClasses.h"

#include "game/characters/Behaviour_AI.h"

namespace game {

void register_characters_classes_behaviour(eng::ClassRegistry& reg) { reg.add<Behaviour_AI>("Behaviour_AI"); }

}  // namespace game
