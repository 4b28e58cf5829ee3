/*
 * Opens the menu scene after a timed wait. Control runs from start to MyFun, which schedules
 * MyFun2 by name; that string matches the op registered in describe.
 */
#include "game/shell/SplashScript.h"

#include "engine/core/App.h"
#include "engine/scene/SceneManager.h"
#include "game/common/SceneNames.h"

namespace game {

using namespace eng;

void SplashScript::start() { MyFun(); }

void SplashScript::MyFun() { invoke("MyFun2", kShowSeconds); }

void SplashScript::MyFun2() { app().scenes().load(names::Menu_Scene); }

void SplashScript::describe(ClassBuilder<SplashScript>& c) {
  c.field("SplashImage", &SplashScript::SplashImage)
      .op("MyFun", &SplashScript::MyFun)
      .op("MyFun2", &SplashScript::MyFun2);
}

}  // namespace game
