// The older result screen: the lower-case level scripts put "complete" or "failed" in the result
// key; it pays a fixed head-shot and body-shot bonus, advances the progress keys and freezes the
// scene under its own result canvases. It acts on the first result of the scene only.
#pragma once

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Canvas;
class Slider;
class Text;
}  // namespace eng

namespace game {

// The game's static fields of the older result screen.
struct level_failed_completeStatics {
  // True until a result has been shown.
  bool gun_scope = true;
};

class level_failed_complete : public eng::Component {
 public:
  static constexpr int kHeadshotBonus = 1000;
  static constexpr int kBodyshotBonus = 500;
  // Completions in a row after which the touch controls are switched off before the result.
  static constexpr int kTryLimit = 4;
  // The older progress only follows completions while it is at most this.
  static constexpr int kLastOlderProgress = 21;
  static constexpr float kResultDelay = 1.0f;
  static constexpr float kCompleteTimeScale = 0.000001f;
  static constexpr float kFailedTimeScale = 0.00001f;

  eng::Ref<eng::GameObject> failed_canvas;
  eng::Ref<eng::GameObject> complete_canvas;
  eng::Ref<eng::GameObject> touch_canvas;
  eng::Ref<eng::GameObject> action_Camera;
  eng::Ref<eng::GameObject> top_bar;
  eng::Ref<eng::Text> bar_text;
  eng::Ref<eng::Text> headshot;
  eng::Ref<eng::Text> bodyshot;
  eng::Ref<eng::Text> total;
  eng::Ref<eng::Text> failed_text;
  eng::Ref<eng::Slider> slide;  // set to 0 at the result
  bool level_comp = false;
  bool temp = false;            // a result has been handled in this scene
  eng::Ref<eng::Canvas> touch;  // the canvas of touch_canvas, taken before the first frame

  static level_failed_completeStatics& statics(eng::App& app) {
    return app.statics<level_failed_completeStatics>();
  }
  // The failure text shown unless the scene set-up chose its own.
  static const char* innocent_hurt_text();

  void start() override;
  void update() override;

  // Pay and show.
  void level_complete();
  void level_failed();
  // The timed sequences that raise the result canvases.
  eng::Sequence complete();
  eng::Sequence failed();

  static void describe(eng::ClassBuilder<level_failed_complete>& c);

 private:
  void on_complete_signal();
  void on_failed_signal();
  void freeze_under(eng::Ref<eng::GameObject>& canvas, float time_scale, bool hide_action_camera);
  void disable_touch();
};

}  // namespace game
