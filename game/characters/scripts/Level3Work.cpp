/*
 * Plays a scripted scene as a chain of delayed steps: a dog arrives and barks, a bag appears, two
 * men walk up, and one of them picks it up and becomes the target. Each step queues the next by
 * name, so the constants in the header set the whole timing. The steps on the men check again when
 * they fire, since a give-away can come while they wait. The dog's own steps depend only on the
 * dog. start also publishes the component through the app's statics, where instance finds it.
 */
#include "game/characters/scripts/Level3Work.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/DecreaseCounter.h"
#include "game/rules/FailDueToInnocentKill.h"

namespace game {

using namespace eng;

namespace {

// The bullet camera has a decisive hit on its way.
constexpr int kDecisiveHit = 1;

void set_agent_speed(GameObject& who, float speed) {
  // The agent held by the AI, on the object or a parent, comes first; the object's own NavAgent is
  // used only when there is none.
  Behaviour_AI* ai = who.get_component_in_parent<Behaviour_AI>();
  NavAgent* agent = ai && ai->agent ? ai->agent.get() : who.get_component<NavAgent>();
  if (agent) agent->speed = speed;
}

void set_sound(GameObject& who, bool on) {
  if (AudioSource* sound = who.get_component_in_children<AudioSource>(true)) sound->set_enabled(on);
}

// The person and the colliders that carry his tag, so that a shot reads the new tag.
void retag(GameObject& who, const std::string& tag) {
  who.set_tag(tag);
  for (Collider* c : who.get_components_in_children<Collider>(true)) c->game_object().set_tag(tag);
}

}  // namespace

// Null until a Level3Work has started in this app; a later one to start takes the place of the
// first.
Level3Work* Level3Work::instance(App& app) { return app.statics<Level3WorkStatics>().instance.get(); }

bool Level3Work::sequence_goes_on() const {
  // Both stops are read live: just_run on this component, and Var1 in the gun's statics for a
  // decisive hit under way.
  return !just_run && app().statics<GunStatics>().Var1 != kDecisiveHit;
}

void Level3Work::dog_walks(bool on) {
  if (!Dog) return;
  scripts::set_anim_bool(*Dog, "Run", on);
  if (on)
    if (Behaviour_AI* ai = Dog->get_component_in_parent<Behaviour_AI>()) ai->walk = true;
  set_agent_speed(*Dog, on ? kDogSpeed : 0);
}

void Level3Work::start() {
  app().statics<Level3WorkStatics>().instance = this;
  dog_walks(true);
  // The delay is a scene field. With it as T, the dog stops at T, the men set off at T + 0.5 and
  // the dog leaves at T + 4. The man bends at T + 7, has the bag at T + 9 and walks on at T + 10.
  invoke("DoWork", dog_stoping_time);
}

void Level3Work::DoWork() {
  if (!Dog) return;
  set_sound(*Dog, true);
  set_agent_speed(*Dog, 0);
  scripts::set_anim_bool(*Dog, "Run", false);
  scripts::set_anim_bool(*Dog, "Barking", true);
  // The bag the dog carries and the one on the ground are separate objects, so the drop is a swap
  // of which one shows.
  scripts::show(DogsBag.get(), false);
  scripts::show(RealBag.get(), true);
  if (sequence_goes_on()) invoke("StartWalking", kWalkDelay);
  // Queued whether or not the men set off, so the dog stops barking and moves on even when the
  // sequence is stopped.
  invoke("DogBarkingOff", kBarkTime);
}

void Level3Work::StartWalking() {
  if (!sequence_goes_on()) return;
  for (GameObject* man : {RealTarget.get(), pasive_Target2.get()})
    if (man)
      if (Behaviour_AI* ai = man->get_component<Behaviour_AI>()) ai->walk_fun();
  invoke("DoWork1", kWalkToBag);
}

// He bends for the bag: from now on he is the man the mission is after.
void Level3Work::DoWork1() {
  if (!RealTarget || just_run) return;
  GameObject& man = *RealTarget;
  set_agent_speed(man, 0);
  scripts::set_anim_bool(man, "Pick", true);
  scripts::set_anim_bool(man, "Walk", false);
  if (BoxCollider* head = man.get_component_in_children<BoxCollider>(true)) {
    // Both the object and the collider are switched on, as an enabled collider on an inactive
    // object takes no hits.
    head->game_object().set_active(true);
    head->set_enabled(true);
  }
  // His role changes here: the innocent-kill watcher goes off and the counter goes on, so he no
  // longer stands as a bystander.
  if (auto* watcher = man.get_component<FailDueToInnocentKill>()) watcher->set_enabled(false);
  if (auto* counted = man.get_component<DecreaseCounter>()) counted->set_enabled(true);
  retag(man, std::string(tags::floor));
  invoke("DoWork2", kWalkOnDelay);
  // Queued last but due first: the bag changes at 2 s, while he is still bending, and DoWork2
  // sends him on at 3 s.
  invoke("RealBagOn", kBagInHand);
}

void Level3Work::RealBagOn() {
  if (!sequence_goes_on()) return;
  scripts::show(RealBag.get(), false);
  scripts::show(RealBag2.get(), true);
}

void Level3Work::DoWork2() {
  if (!sequence_goes_on() || !RealTarget) return;
  if (Behaviour_AI* ai = RealTarget->get_component<Behaviour_AI>()) ai->walk_fun();
  scripts::set_anim_bool(*RealTarget, "Walk", true);
  scripts::set_anim_bool(*RealTarget, "Pick", false);
}

void Level3Work::DogBarkingOff() {
  if (!Dog) return;
  scripts::set_anim_bool(*Dog, "Barking", false);
  // Sets the running pose, the AI's walk flag and the 1.5 speed again, undoing the stop made in
  // DoWork.
  dog_walks(true);
  set_sound(*Dog, false);
}

void Level3Work::describe(ClassBuilder<Level3Work>& c) {
  c.static_field("instance", &Level3WorkStatics::instance)
      .field("Dog", &Level3Work::Dog)
      .field("dog_stoping_time", &Level3Work::dog_stoping_time)
      .field("DogsBag", &Level3Work::DogsBag)
      .field("RealBag", &Level3Work::RealBag)
      .field("RealBag2", &Level3Work::RealBag2)
      .field("RealTarget", &Level3Work::RealTarget)
      .field("pasive_Target2", &Level3Work::pasive_Target2)
      .field("just_run", &Level3Work::just_run)
      .field("flag", &Level3Work::flag)
      .op("DoWork", &Level3Work::DoWork)
      .op("StartWalking", &Level3Work::StartWalking)
      .op("DoWork1", &Level3Work::DoWork1)
      .op("RealBagOn", &Level3Work::RealBagOn)
      .op("DoWork2", &Level3Work::DoWork2)
      .op("DogBarkingOff", &Level3Work::DogBarkingOff);
}

}  // namespace game
