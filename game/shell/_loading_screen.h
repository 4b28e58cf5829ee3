// A loader for any screen: it loads a scene in the background with its activation held, fills the
// bar to the end and shows it full for half a second before the new scene takes over.
#pragma once

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class _loading_screen;

// The game's static fields of the loader.
struct _loading_screenStatics {
  eng::Ref<_loading_screen> instance;
};

class _loading_screen : public eng::Component {
 public:
  static constexpr float kReady = 0.9f;  // the load's progress while it waits for activation
  static constexpr float kFullBarHold = 0.5f;

  int _scene_index = 0;
  eng::Ref<eng::Image> _loading_bar;
  eng::Ref<eng::Text> _loading_percentage;

  static _loading_screenStatics& statics(eng::App& app) { return app.statics<_loading_screenStatics>(); }
  static _loading_screen* instance(eng::App& app) { return statics(app).instance.get(); }

  void on_create() override;

  // A second start while a load runs begins a second load.
  void _start_loading();

  static void describe(eng::ClassBuilder<_loading_screen>& c);

 private:
  eng::Sequence _change_scene();
};

}  // namespace game
