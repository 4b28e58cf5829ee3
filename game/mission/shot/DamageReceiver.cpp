/*
 * Takes damage and turns the loss of the last hit point into a single death. Both ApplyDamage
 * forms lower hp; the one with a suffix calls Die at once, while after the other, update finds hp
 * at or below 0 and picks a random body. Die spawns the ragdoll, fires the wired calls, removes
 * the character and then pays the score.
 */
#include "game/mission/shot/DamageReceiver.h"

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Bindings.h"
#include "game/mission/shot/ScoreKeeper.h"

namespace game {

using namespace eng;

void DamageReceiver::on_create() { check_bindings(*this, "on_death", on_death_targets, on_death_calls); }

void DamageReceiver::update() {
  if (dead_ || hp > 0) return;
  Die(random().range(0, static_cast<int>(deadbody.size())));
}

void DamageReceiver::ApplyDamage(int damage, Vec3 velocity, float distance) {
  (void)velocity;
  // Hits after hp has run out are dropped, so distancedamage keeps the distance of the hit that
  // used it up.
  if (hp <= 0) return;
  distancedamage = distance;
  hp -= damage;
}

void DamageReceiver::ApplyDamage(int damage, Vec3 velocity, float distance, int suffix) {
  ApplyDamage(damage, velocity, distance);
  if (hp <= 0) Die(suffix);
}

void DamageReceiver::Die(int index) {
  // A character dies once: its removal is a frame or more away, and a bullet contact, a hit and
  // the per-frame check may all reach it before then.
  if (dead_) return;
  // Set before the wired calls run, so one that leads back to Die returns at the check above.
  dead_ = true;
  GameObject& body = game_object();
  // An index outside the list or an empty variant leaves no body, but the death still fires its
  // calls and pays.
  if (index >= 0 && index < static_cast<int>(deadbody.size())) {
    const TemplateRef& variant = deadbody[static_cast<size_t>(index)];
    if (!variant.empty()) {
      if (GameObject* copy = app().spawn(variant.path, body.position(), body.rotation())) {
        copy_pose(body, *copy);
        app().destroy(*copy, dead_body_lifetime());
      }
    }
  }
  fire_bindings(*this, "on_death", on_death_targets, on_death_calls);
  remove_character();
  if (auto* keeper = app().find_object_of_type<ScoreKeeper>()) {
    // With Score 10, index 2 pays 50 and any other index 10.
    keeper->AddScore(index == kHeadShotBody ? Score * 5 : Score, distancedamage);
  }
}

// Children pair up by name, the first match winning; a part with no namesake in the source keeps
// its own pose.
void DamageReceiver::copy_pose(const GameObject& source, GameObject& copy) {
  copy.set_position_and_rotation(source.position(), source.rotation());
  for (GameObject* part : copy.children()) {
    for (GameObject* match : source.children()) {
      if (match->name() == part->name()) {
        copy_pose(*match, *part);
        break;
      }
    }
  }
}

void DamageReceiver::describe(ClassBuilder<DamageReceiver>& c) {
  c.field("deadbody", &DamageReceiver::deadbody)
      .field("hitsound", &DamageReceiver::hitsound)
      .field("hp", &DamageReceiver::hp)
      .field("Score", &DamageReceiver::Score)
      .field("distancedamage", &DamageReceiver::distancedamage)
      .field("on_death_targets", &DamageReceiver::on_death_targets)
      .field("on_death_calls", &DamageReceiver::on_death_calls);
}

}  // namespace game
