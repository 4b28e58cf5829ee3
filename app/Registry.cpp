#include "app/Registry.h"

#include "engine/EngineClasses.h"
#include "game/GameClasses.h"

namespace app {

std::shared_ptr<const eng::ClassRegistry> class_registry() {
  // Built once and never changed afterwards, so every App of the process can share it.
  static const std::shared_ptr<const eng::ClassRegistry> registry = [] {
    auto reg = std::make_shared<eng::ClassRegistry>();
    eng::register_engine_classes(*reg);
    game::register_game_classes(*reg);
    return reg;
  }();
  return registry;
}

}  // namespace app
