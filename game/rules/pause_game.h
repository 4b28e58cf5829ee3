// The in-mission menu of the sniper missions: opens and closes the pause panel on the touch
// controls' "Pause" button or the back key, keeps the coin counters of the mission's panels
// current, and carries the navigation of the pause and result panels (menu, level selection, next
// mission, restart, restart after a rewarded video) and the one-second hand-over at scene start.
#pragma once

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Canvas;
class Text;
}  // namespace eng

namespace game {

class Gun;
class pause_game;

// The game's static fields of the in-mission menu.
struct pause_gameStatics {
  // The menu of the running scene; the rifle reads its PauseFlag.
  eng::Ref<pause_game> instance;
  // Flags the older workshop screens read and clear when they open.
  bool gun_up = false;
  bool level_panel = false;
};

class pause_game : public eng::Component {
 public:
  static constexpr float kInstructionsDelay = 1.0f;
  static constexpr float kLoadingShown = 3.0f;
  static constexpr int kRelifeAdvert = 55;
  static constexpr int kLastMission = 48;

  eng::Ref<eng::GameObject> touch_canvas;
  eng::Ref<eng::GameObject> pause_canvas;
  eng::Ref<eng::GameObject> loading_canvas;
  eng::Ref<eng::GameObject> action_Camera;  // the bullet camera, hidden while paused
  eng::Ref<eng::GameObject> top_bar;
  eng::Ref<eng::Text> out_of_ammo;
  eng::Ref<eng::GameObject> coins_text;
  eng::Ref<eng::GameObject> coins_text_fail;
  eng::Ref<eng::GameObject> coins_complete;
  eng::Ref<eng::GameObject> bullets_text;
  // The rifles of the scene, by gun index.
  std::vector<eng::Ref<Gun>> gun;
  eng::Ref<eng::Canvas> touch;  // the canvas of touch_canvas, taken before the first frame
  eng::Ref<eng::GameObject> FailPanel;
  eng::Ref<eng::GameObject> CompletePanel;
  bool PauseFlag = false;  // the pause panel is open
  int cross_promo_banner_val = 0;
  std::vector<std::string> ban_promo_links;  // promotion addresses (settings)

  static pause_gameStatics& statics(eng::App& app) { return app.statics<pause_gameStatics>(); }
  // The menu of the running scene, or null.
  static pause_game* instance(eng::App& app);

  void start() override;
  void update() override;

  // Whether the pause panel may open or close now: a returning player, in play, no outcome.
  bool may_toggle_pause() const;

  void pause();
  void resume_game();
  void load_levels();
  void load_home();
  void next();
  void restart_level();
  void Relife();
  void Instruction_panel();
  void open_promo_ban_links();
  eng::Sequence instructions();
  eng::Sequence Wait();

  static void describe(eng::ClassBuilder<pause_game>& c);

 private:
  bool completion_panel_up() const;
  void set_touch(bool on);
};

}  // namespace game
