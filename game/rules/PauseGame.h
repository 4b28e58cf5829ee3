// The simple pause of the timed clear-the-area missions: freezes the clock and the sound under its
// panel, and leads back to the stage, the splash loader or the stage list of that scheme.
#pragma once

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}  // namespace eng

namespace game {

// The game's static fields of the simple pause.
struct PauseGameStatics {
  bool IsSplashShow = false;
  // Asks the stage list to open on its mission panel; the stage list clears it.
  bool IsNextLevelButtonClick = false;
};

class PauseGame : public eng::Component {
 public:
  static constexpr float kPausedTimeScale = 0.0001f;

  eng::Ref<eng::GameObject> Paused;  // the pause panel
  eng::Ref<eng::Button> P;
  bool Pause = false;

  static PauseGameStatics& statics(eng::App& app) { return app.statics<PauseGameStatics>(); }

  void start() override;

  void PGame();
  void RGame();
  void Reload();
  void Home();
  void Next();

  static void describe(eng::ClassBuilder<PauseGame>& c);
};

}  // namespace game
