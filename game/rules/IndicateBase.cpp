#include "game/rules/IndicateBase.h"

#include <string>

#include "engine/core/App.h"
#include "engine/physics/Physics.h"  // the colliders that reach it
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

void IndicateBase::start() {
  LookAtMe = app().find_with_tag(tags::Base);
  lookAtBase = true;
  if (!LookAtMe)
    log().error("IndicateBase on \"" + game_object().path() +
                "\": no object tagged \"Base\"; it points nowhere");
}

void IndicateBase::update() {
  if (lookAtBase && LookAtMe) game_object().look_at(LookAtMe->position());
}

// The object is gone as soon as a base collider is inside, so the first contact is the whole stay.
void IndicateBase::on_trigger_enter(Collider& other) {
  if (!other.game_object().compare_tag(tags::Base)) return;
  lookAtBase = false;
  app().destroy(game_object());
}

void IndicateBase::describe(ClassBuilder<IndicateBase>& c) {
  c.field("lookAtBase", &IndicateBase::lookAtBase).field("LookAtMe", &IndicateBase::LookAtMe);
}

}  // namespace game
