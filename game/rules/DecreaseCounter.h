// Sits on every counted enemy and takes one off the enemy counter when its enemy's health runs
// out, noting whether a score mission's score had been reached at that moment.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class DecreaseCounter;

// The game's static fields of the per-enemy counter.
struct DecreaseCounterStatics {
  eng::Ref<DecreaseCounter> instance;
  // Set when an enemy died with "total_score" at or above the mission's required score.
  bool score_complete_check = false;
};

class DecreaseCounter : public eng::Component {
 public:
  bool flag = true;  // cleared after the one decrement

  // The counter that started last, or null.
  static DecreaseCounter* instance(eng::App& app) {
    return app.statics<DecreaseCounterStatics>().instance.get();
  }

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<DecreaseCounter>& c);

 private:
  bool reported_ = false;  // a scene error is logged once, and the death is counted when it can be
};

}  // namespace game
