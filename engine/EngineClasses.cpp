#include "engine/EngineClasses.h"

namespace eng {

void register_engine_classes(ClassRegistry& reg) { (void)reg; }

}  // namespace eng
