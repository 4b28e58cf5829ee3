// The briefcase hand-over: until ten seconds after the two men meet, killing either loses; after
// it, killing the receiver (civil1) wins and killing the giver (civil2) still loses.
#pragma once

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace game {

struct level_5_failedStatics {
  bool check = false;  // the hand-over is done
  bool check1 = true;  // before the hand-over
};

class level_5_failed : public eng::Component {
 public:
  static constexpr float kHandOver = 10.0f;

  eng::Ref<eng::GameObject> civil1, civil2;
  bool temp = false;

  static level_5_failedStatics& statics(eng::App& app) { return app.statics<level_5_failedStatics>(); }

  void start() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  eng::Sequence Wait();

  static void describe(eng::ClassBuilder<level_5_failed>& c);

 private:
  void report(bool complete);
};

}  // namespace game
