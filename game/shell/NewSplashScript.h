// The splash that opens the game: it starts the advertising SDK, switches the sound on for a first
// start, prepares the first mission for a new player and loads the menu behind a progress bar.
#pragma once

#include <string>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

// The game's static fields of the splash: counters the outcome controller raises on a result.
struct NewSplashScriptStatics {
  int a = 0;
  int b = 0;
};

class NewSplashScript : public eng::Component {
 public:
  static constexpr float kFirstStepDelay = 0.5f;
  static constexpr float kLoadingDelay = 1.0f;
  static constexpr float kLastFrameHold = 0.05f;
  static constexpr const char* kNewPlayerEvent = "Level_1_start_v42";

  eng::Ref<eng::GameObject> bg_panel;
  eng::Ref<eng::GameObject> loading_panel;
  eng::Ref<eng::Image> _loading_bar;
  eng::Ref<eng::Text> _loading_percentage;
  int _scene_index = 0;  // 1 returning player, 2 new player; only load_lvl reads it

  static NewSplashScriptStatics& statics(eng::App& app) { return app.statics<NewSplashScriptStatics>(); }

  void on_create() override;
  void start() override;

  void MyFun();
  void _start_loading();
  void load_lvl();

  static void describe(eng::ClassBuilder<NewSplashScript>& c);

 private:
  eng::Sequence _change_scene();
};

}  // namespace game
