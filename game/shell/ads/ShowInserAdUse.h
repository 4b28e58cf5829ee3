// Asks the SDK for the interstitial wired into it each time its object is shown.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ShowInserAdUse : public eng::Component {
 public:
  int MID = 0;     // the SDK advert id
  float Time = 1;  // the interstitial's time value

  void on_enable() override;

  static void describe(eng::ClassBuilder<ShowInserAdUse>& c);
};

}  // namespace game
