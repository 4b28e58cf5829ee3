// The scripts of the workshop missions: set pieces, some of which write their result themselves.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/characters/scripts1/level_10.h"
#include "game/characters/scripts1/level_11.h"
#include "game/characters/scripts1/level_12.h"
#include "game/characters/scripts1/level_13.h"
#include "game/characters/scripts1/level_14.h"
#include "game/characters/scripts1/level_14_1.h"
#include "game/characters/scripts1/level_15.h"
#include "game/characters/scripts1/level_17.h"
#include "game/characters/scripts1/level_2.h"
#include "game/characters/scripts1/level_3.h"
#include "game/characters/scripts1/level_4.h"
#include "game/characters/scripts1/level_5.h"
#include "game/characters/scripts1/level_7.h"

namespace game {

// Each line ties a C++ class to the name it is registered under. The two are written separately,
// so the compiler does not notice a name paired with the wrong class.
void register_scripts1_classes(eng::ClassRegistry& reg) {
  reg.add<level_10>("level_10");
  reg.add<level_11>("level_11");
  reg.add<level_12>("level_12");
  reg.add<level_13>("level_13");
  reg.add<level_14>("level_14");
  reg.add<level_14_1>("level_14_1");
  reg.add<level_15>("level_15");
  // A different class from Level17 in the scripts folder; only the spelling keeps the two names
  // apart.
  reg.add<level_17>("level_17");
  // The entries are sorted as text, which puts level_2 after level_17.
  reg.add<level_2>("level_2");
  reg.add<level_3>("level_3");
  reg.add<level_4>("level_4");
  reg.add<level_5>("level_5");
  reg.add<level_7>("level_7");
}

}  // namespace game
