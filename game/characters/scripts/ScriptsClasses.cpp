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
#include "game/characters/scripts/Level26Work.h"
#include "game/characters/scripts/Level27Work.h"
#include "game/characters/scripts/Level28Work.h"
#include "game/characters/scripts/Level29Work.h"
#include "game/characters/scripts/Level30Work.h"
#include "game/characters/scripts/Level31Work.h"
#include "game/characters/scripts/Level35Work.h"
#include "game/characters/scripts/Level36Work.h"
#include "game/characters/scripts/Level37Work.h"
#include "game/characters/scripts/Level3Work.h"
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
  // Missions 26 to 31: the conversation stop, the roof guards, the policeman, the robbers in pairs,
  // the prisoners' assassins and the helicopter's time limit.
  reg.add<Level26Work>("Level26Work");
  reg.add<Level27Work>("Level27Work");
  reg.add<Level28Work>("Level28Work");
  reg.add<Level29Work>("Level29Work");
  reg.add<Level30Work>("Level30Work");
  reg.add<Level31Work>("Level31Work");
  // Missions 32 to 37: the dog's bag, the informants, the bomb clock and the running target.
  reg.add<Level3Work>("Level3Work");
  reg.add<Level35Work>("Level35Work");
  reg.add<Level36Work>("Level36Work");
  reg.add<Level37Work>("Level37Work");
  // Missions 41 to 45: the score runs, the runner with his lookouts, the four-bullet run.
  reg.add<Level41Work>("Level41Work");
  reg.add<level42work>("level42work");
  reg.add<Level43Work>("Level43Work");
  reg.add<Level45Work>("Level45Work");
}

}  // namespace game
