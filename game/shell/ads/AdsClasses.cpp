// Adverts and analytics: the ads manager, the advert SDK entries and the small advert components.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"

namespace game {

void register_ads_classes(eng::ClassRegistry& reg) { (void)reg; }

}  // namespace game
