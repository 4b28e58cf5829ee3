// Every component class the game's content may name: the engine's and the game's.
#pragma once

#include <memory>

#include "engine/core/Reflect.h"

namespace app {

std::shared_ptr<const eng::ClassRegistry> class_registry();

}  // namespace app
