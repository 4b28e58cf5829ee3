// The route planner over hand-made waypoint graphs: the nodes, the mover that walks a planned route,
// and the route sketch for laying out a scene.
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/routes/PathManager_WP.h"
#include "game/characters/routes/PathScript.h"
#include "game/characters/routes/Waypoint.h"

namespace game {

void register_routes_classes(eng::ClassRegistry& reg) {
  reg.add<Waypoint>("Waypoint");
  reg.add<PathManager_WP>("PathManager_WP");
  reg.add<PathScript>("PathScript");
}

}  // namespace game
