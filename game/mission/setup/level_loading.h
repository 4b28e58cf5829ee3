// Prepares the mission scene when it loads: fades in from white, applies the sound volume, shows or
// hides the pause button, and runs the ammunition row and its reload cycle: presses of the fire
// control are counted against the clip the rifle published, and a spent clip hides the fire
// control, plays the reload and refills the icons 3.5 seconds later.
#pragma once

#include <vector>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Canvas;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

class level_loading;

// The game's static fields of the scene set-up.
struct level_loadingStatics {
  eng::Ref<level_loading> instance;
  bool failed = false;  // read by the result screen to choose its failure text
};

class level_loading : public eng::Component {
 public:
  static constexpr float kRefillDelay = 3.5f;
  static constexpr float kReloadSpeed = 1.1f;
  static constexpr float kFadeSeconds = 2;
  static constexpr float kFadeHold = 1;
  static constexpr const char* kReloadClip = "Reload";

  eng::Ref<eng::GameObject> touch_canvas;
  eng::Ref<eng::Canvas> touch;
  eng::Ref<eng::GameObject> action_Camera;
  eng::Ref<eng::Text> ammos;
  std::vector<eng::Ref<eng::GameObject>> ammo_white;  // bullet icons, index 0 first
  eng::Ref<eng::Image> whiteScreen;
  int bullet_count = 0;  // fire presses since the last refill
  bool temp = false;     // a reload is in progress
  eng::Ref<eng::GameObject> FireButton;
  bool flag = false;  // the rifle's zoom state when the reload started
  eng::Ref<eng::GameObject> MyScope;
  bool ReloadFlag = false;  // the rifle may zoom (no reload running)
  eng::Ref<eng::Slider> ZoomSlider;
  int WhiteBullets = 0;  // icons still shown
  eng::Ref<eng::GameObject> ReloadSound;
  eng::Ref<eng::GameObject> pause_btn;
  eng::Ref<eng::GameObject> level17_text;

  static level_loadingStatics& statics(eng::App& app) { return app.statics<level_loadingStatics>(); }
  // The scene setup of the running mission, or null.
  static level_loading* instance(eng::App& app) { return statics(app).instance.get(); }

  void on_create() override;
  void start() override;
  void update() override;

  // Ends a reload: the icons, the fire control and the zoom come back, unless the mission is decided.
  void Refill();
  // The rifle has published its clip size ("NumOfBullets"): the icon count follows it.
  void clip_published();
  // Fades the white overlay to `alpha` over `seconds` of real time, from wherever it is now.
  void cross_fade_white(float alpha, float seconds);

  static void describe(eng::ClassBuilder<level_loading>& c);

 private:
  eng::Sequence FadeIn();
  void start_reload();
  void advance_fade();
  eng::GameObject* reload_model() const;

  float fade_from_ = 0;
  float fade_to_ = 0;
  float fade_seconds_ = 0;
  float fade_elapsed_ = 0;
  bool fading_ = false;
};

}  // namespace game
