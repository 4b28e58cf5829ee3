// The missions' event scripts: staged arrivals, return fire, timers and the reactions to the
// enemies left.
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/scripts/Level17.h"
#include "game/characters/scripts/Level18Script.h"
#include "game/characters/scripts/Level19Script.h"
#include "game/characters/scripts/Level21Work.h"
#include "game/characters/scripts/Level22Work.h"
#include "game/characters/scripts/Level23BodyHitBlastOnRagdoll.h"
#include "game/characters/scripts/Level24Work.h"
#include "game/characters/scripts/Level25Work.h"
#include "game/characters/scripts/Level41Work.h"
#include "game/characters/scripts/Level43Work.h"
#include "game/characters/scripts/Level45Work.h"
#include "game/characters/scripts/Level5Work.h"
#include "game/characters/scripts/Level9Work.h"
#include "game/characters/scripts/level42work.h"

namespace game {

void register_scripts_classes(eng::ClassRegistry& reg) {
  reg.add<Level5Work>("Level5Work");
  reg.add<Level9Work>("Level9Work");
  reg.add<Level17>("Level17");
  reg.add<Level18Script>("Level18Script");
  reg.add<Level19Script>("Level19Script");
  reg.add<Level21Work>("Level21Work");
  reg.add<Level22Work>("Level22Work");
  reg.add<Level23BodyHitBlastOnRagdoll>("Level23BodyHitBlastOnRagdoll");
  reg.add<Level24Work>("Level24Work");
  reg.add<Level25Work>("Level25Work");
  // Missions 41 to 45: the score runs, the runner with his lookouts, the four-bullet run.
  reg.add<Level41Work>("Level41Work");
  reg.add<level42work>("level42work");
  reg.add<Level43Work>("Level43Work");
  reg.add<Level45Work>("Level45Work");
}

}  // namespace game
