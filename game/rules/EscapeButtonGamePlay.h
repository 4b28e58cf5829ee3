// The back key of the outcome controller's pause panel: each press opens or closes it, at most
// once per tenth of a second while the key is held.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class EscapeButtonGamePlay : public eng::Component {
 public:
  // Real seconds before a held key is taken again.
  static constexpr double kRearm = 0.1;

  bool PauseFlag = true;  // the next press pauses
  bool flag = true;       // a press is accepted

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<EscapeButtonGamePlay>& c);

 private:
  double rearm_at_ = 0;
  bool reported_ = false;
};

}  // namespace game
