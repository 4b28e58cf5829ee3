// The back key of the main menu: on the main panel it asks whether to quit, elsewhere it goes
// back one screen, at most once per tenth of a second while the key is held.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class EscapeButtonWork : public eng::Component {
 public:
  // Real seconds before a held key is taken again.
  static constexpr double kRearm = 0.1;

  eng::Ref<eng::GameObject> MainMenuPanel;
  bool flag = true;  // a press is accepted

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<EscapeButtonWork>& c);

 private:
  double rearm_at_ = 0;
  bool reported_ = false;
};

}  // namespace game
