// The vehicles: the path-following car on wheel colliders, spinning wheels and rotors, the
// helicopter that settles on touch-down, and the smoothly turning evacuation walkers.
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/vehicles/AiCarNew.h"
#include "game/characters/vehicles/EvacuationAI.h"
#include "game/characters/vehicles/EvacuationAI1.h"
#include "game/characters/vehicles/HelicopterStopRotataion.h"
#include "game/characters/vehicles/RotateTyre.h"

namespace game {

void register_vehicles_classes(eng::ClassRegistry& reg) {
  reg.add<AiCarNew>("AiCarNew");
  reg.add<RotateTyre>("RotateTyre");
  reg.add<HelicopterStopRotataion>("HelicopterStopRotataion");
  reg.add<EvacuationAI>("EvacuationAI");
  reg.add<EvacuationAI1>("EvacuationAI1");
}

}  // namespace game
