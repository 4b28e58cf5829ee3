// Keeps the stage asked for playable: a "Level" outside 1 to 50 (a store from an older build, a
// hand-edited one) would field no guard and could never be won, so stage 1 is played instead, with
// one log line. It sits before the play controller, which reads "Level" when the stage starts.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class StageLevelCheck : public eng::Component {
 public:
  static constexpr int kFallback = 1;

  void on_create() override;

  static void describe(eng::ClassBuilder<StageLevelCheck>& c);
};

}  // namespace game
