/*
 * Sets four characters running after a single 20 s timer, whatever has happened to the others by
 * then. Apart from that, update only keeps two flags in step with whether two of the characters
 * still exist.
 */
#include "game/characters/scripts/Level37Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"

namespace game {

using namespace eng;

void Level37Work::start() { invoke("OnNextEnemies", kRunDelay); }

void Level37Work::update() {
  // The flags only go from true to false here; a reference filled again later would not set them
  // back.
  if (!Zorvane) Flag1 = false;
  if (!FemaleWithCoat) Flag2 = false;
}

void Level37Work::OnNextEnemies() {
  // The references are read when the timer fires, so anyone gone by then is skipped and the rest
  // still run.
  for (GameObject* who : {FunkyBoy.get(), BlackShirtShort.get(), WhiteBeared.get(), FemaleWithCoat.get()})
    if (who)
      if (Behaviour_AI* ai = who->get_component<Behaviour_AI>()) ai->run_fun();
}

// Scene bindings' hooks that stop nobody.
void Level37Work::StopMen1() {}
void Level37Work::StopMen2() {}

void Level37Work::describe(ClassBuilder<Level37Work>& c) {
  c.field("Black", &Level37Work::Black)
      .field("WhiteGlasses", &Level37Work::WhiteGlasses)
      .field("WhiteShirtShort", &Level37Work::WhiteShirtShort)
      .field("Zorvane", &Level37Work::Zorvane)
      .field("FunkyBoy", &Level37Work::FunkyBoy)
      .field("BlackShirtShort", &Level37Work::BlackShirtShort)
      .field("WhiteBeared", &Level37Work::WhiteBeared)
      .field("FemaleWithCoat", &Level37Work::FemaleWithCoat)
      .field("Flag1", &Level37Work::Flag1)
      .field("Flag2", &Level37Work::Flag2)
      .op("OnNextEnemies", &Level37Work::OnNextEnemies)
      .op("StopMen1", &Level37Work::StopMen1)
      .op("StopMen2", &Level37Work::StopMen2);
}

}  // namespace game
