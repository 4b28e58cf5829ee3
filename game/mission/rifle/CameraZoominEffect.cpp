/*
 * Slides the camera to the scope anchor while the gun is zooming and back to its starting point
 * otherwise. Both moves have constant speeds scaled by frame time.
 */
#include "game/mission/rifle/CameraZoominEffect.h"

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/Gun.h"

namespace game {

using namespace eng;

void CameraZoominEffect::start() {
  // A world position taken once, so the return point does not follow a parent that moves later.
  Prev = game_object().position();
  // A wired gun wins; an index outside MyGuns leaves none, and update then treats the camera as
  // not zooming.
  if (!Gun) {
    int index = stored::gun(app());
    if (index >= 0 && index < static_cast<int>(MyGuns.size())) Gun = MyGuns[index];
  }
  // The scope anchor belongs to the rifle model, which comes up a moment after the scene.
  invoke("FindScope", kFindScopeDelay);
}

void CameraZoominEffect::FindScope() { Scope = app().find_with_tag(tags::VeltorScope); }

void CameraZoominEffect::update() {
  GameObject& self = game_object();
  float dt = time().delta;
  if (Gun && Gun->Zooming) {
    // Until FindScope has found the anchor, zooming holds the camera in place.
    if (Scope) self.set_position(move_towards(self.position(), Scope->position(), kZoomInSpeed * dt));
    return;
  }
  self.set_position(move_towards(self.position(), Prev, kZoomOutSpeed * dt));
  if (MyScope) MyScope->set_local_scale(Vec3::zero());
}

void CameraZoominEffect::describe(ClassBuilder<CameraZoominEffect>& c) {
  c.field("MyGuns", &CameraZoominEffect::MyGuns)
      .field("Gun", &CameraZoominEffect::Gun)
      .field("Scope", &CameraZoominEffect::Scope)
      .field("Prev", &CameraZoominEffect::Prev)
      .field("MyScope", &CameraZoominEffect::MyScope)
      .op("FindScope", &CameraZoominEffect::FindScope);
}

}  // namespace game
