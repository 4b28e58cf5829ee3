#include "game/shell/NewSplashScript.h"

#include <memory>

#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/UiSteps.h"
#include "game/shell/FirstRun.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/ads/SdkCallEntry.h"

namespace game {

using namespace eng;

// The advert SDK starts with the app, through the game's SDK call entry (the ads manager's object
// carries it, with the app's identifiers).
void NewSplashScript::on_create() { SdkCallEntry::Init(app()); }

void NewSplashScript::start() {
  time().time_scale = 1;
  init_first_run_volumes(app().prefs());
  statics(app()).a = 0;
  statics(app()).b = 0;
  invoke("MyFun", kFirstStepDelay);
}

void NewSplashScript::MyFun() {
  PrefsStore& prefs = app().prefs();
  set_active(bg_panel, true);
  if (prefs.get_int(keys::user) != 0 || prefs.get_int(keys::Tutorial_lvl1) != 0) {
    prefs.set_int(keys::user, 1);
    set_active(loading_panel, true);
    _scene_index = names::Menu_Scene_index;
  } else {
    // A new player: the tutorial mission is the one prepared.
    prefs.set_int(keys::level_num1, 0);
    prefs.set_int(keys::level_num, 0);
    set_active(loading_panel, true);
    _scene_index = names::MyLevels_index;
    app().system<Services>().analytics().send(kNewPlayerEvent, {{"start", 1}});
  }
  invoke("_start_loading", kLoadingDelay);
}

void NewSplashScript::_start_loading() { start_sequence("_change_scene", _change_scene()); }

void NewSplashScript::load_lvl() { app().scenes().load(_scene_index); }

// Always the menu, new player or not: the menu leads a new player to the tutorial mission.
Sequence NewSplashScript::_change_scene() {
  std::shared_ptr<AsyncLoad> op = app().scenes().load_async(names::Menu_Scene_index);
  float fill = _loading_bar ? _loading_bar->fill_amount() : 0.0f;
  while (!op->is_done) {
    fill = advance_loading_bar(_loading_bar, _loading_percentage, fill, op->progress, time().delta, " %");
    co_await next_frame();
  }
  // Finished before the bar caught up: it jumps to full.
  if (fill < 1) {
    fill = advance_loading_bar(_loading_bar, _loading_percentage, 1, 1, 0, "%");
    co_await next_frame();
  }
  co_await wait(kLastFrameHold);
}

void NewSplashScript::describe(ClassBuilder<NewSplashScript>& c) {
  c.field("bg_panel", &NewSplashScript::bg_panel)
      .field("loading_panel", &NewSplashScript::loading_panel)
      .field("_loading_bar", &NewSplashScript::_loading_bar)
      .field("_loading_percentage", &NewSplashScript::_loading_percentage)
      .field("_scene_index", &NewSplashScript::_scene_index)
      .static_field("a", &NewSplashScriptStatics::a)
      .static_field("b", &NewSplashScriptStatics::b)
      .op("MyFun", &NewSplashScript::MyFun)
      .op("_start_loading", &NewSplashScript::_start_loading)
      .op("load_lvl", &NewSplashScript::load_lvl)
      .op("_change_scene", &NewSplashScript::_change_scene);
}

}  // namespace game
