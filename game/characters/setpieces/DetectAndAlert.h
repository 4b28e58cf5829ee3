// A guard's eyes in the timed stages: a sight ray along the detector's forward direction that
// alerts its guard when it meets the player, and a trigger volume that alerts him when a bullet
// flies through it.
#pragma once

#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class DetectAndAlert : public eng::Component {
 public:
  int distance = 100;  // length of the sight ray

  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<DetectAndAlert>& c);

 protected:
  // The tag the sight ray looks for, and what the detector does after a sighting.
  virtual std::string_view sight_tag() const;
  virtual void after_sighting() {}

  // Alerts the guard on this object or on its nearest parent that is one.
  void alert_guard();
};

}  // namespace game
