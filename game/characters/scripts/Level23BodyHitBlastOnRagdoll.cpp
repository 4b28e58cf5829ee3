/*
 * Shows the Blast object when the component starts, provided HeadshotCounter is zero at that
 * moment. The counter is read just once, so later changes to it have no effect here.
 */
#include "game/characters/scripts/Level23BodyHitBlastOnRagdoll.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/mission/rifle/Gun.h"

namespace game {

using namespace eng;

void Level23BodyHitBlastOnRagdoll::start() {
  // Tested before Blast, so a missing Blast is logged only when it would have been shown.
  if (app().statics<GunStatics>().HeadshotCounter != 0) return;
  if (Blast)
    Blast->set_active(true);
  else
    log().error("Level23BodyHitBlastOnRagdoll on \"" + game_object().path() + "\": no Blast to show");
}

void Level23BodyHitBlastOnRagdoll::describe(ClassBuilder<Level23BodyHitBlastOnRagdoll>& c) {
  c.field("Blast", &Level23BodyHitBlastOnRagdoll::Blast);
}

}  // namespace game
