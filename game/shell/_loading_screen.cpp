#include "game/shell/_loading_screen.h"

#include <memory>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/LoadingBar.h"

namespace game {

using namespace eng;

void _loading_screen::on_create() { statics(app()).instance = this; }

void _loading_screen::_start_loading() {
  // Each start is its own sequence, so a second one does not cut the first short.
  start_sequence("_change_scene", _change_scene());
}

Sequence _loading_screen::_change_scene() {
  std::shared_ptr<AsyncLoad> op = app().scenes().load_async(_scene_index);
  op->allow_scene_activation = false;
  float fill = _loading_bar ? _loading_bar->fill_amount() : 0.0f;
  while (op->progress < kReady && !op->is_done) {
    fill = advance_loading_bar(_loading_bar, _loading_percentage, fill, op->progress, time().delta, " %");
    co_await next_frame();
  }
  // The scene manager has said which scene did not load; this screen stays.
  if (op->failed) co_return;
  while (fill < 1) {
    fill = advance_loading_bar(_loading_bar, _loading_percentage, fill, 1, time().delta, "%");
    co_await next_frame();
  }
  co_await wait(kFullBarHold);
  op->allow_scene_activation = true;
}

void _loading_screen::describe(ClassBuilder<_loading_screen>& c) {
  c.static_field("instance", &_loading_screenStatics::instance)
      .field("_scene_index", &_loading_screen::_scene_index)
      .field("_loading_bar", &_loading_screen::_loading_bar)
      .field("_loading_percentage", &_loading_screen::_loading_percentage)
      .op("_start_loading", &_loading_screen::_start_loading)
      .op("_change_scene", &_loading_screen::_change_scene);
}

}  // namespace game
