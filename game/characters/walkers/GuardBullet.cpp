/*
 * Books its own removal at creation, moves ahead by its speed each frame, and ends early on
 * entering an object tagged as the player. Other objects do not stop it.
 */
#include "game/characters/walkers/GuardBullet.h"

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/walkers/StagePlayer.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

// With the default values a miss covers 60 * 3 = 180 units before it goes.
void GuardBullet::on_create() { app().destroy(game_object(), lifetime); }

void GuardBullet::update() { game_object().translate(Vec3::forward() * (speed * time().delta)); }

void GuardBullet::on_trigger_enter(Collider& other) {
  GameObject& hit = other.game_object();
  if (!hit.compare_tag(tags::Player)) return;
  if (StagePlayer* player = hit.get_component_in_parent<StagePlayer>()) player->take_damage(damage);
  // Switched off so that the same bullet does not also strike a second collider of the player.
  if (auto* box = get_component<Collider>()) box->set_enabled(false);
  app().destroy(game_object());
}

void GuardBullet::describe(ClassBuilder<GuardBullet>& c) {
  c.field("speed", &GuardBullet::speed)
      .field("lifetime", &GuardBullet::lifetime)
      .field("damage", &GuardBullet::damage);
}

}  // namespace game
