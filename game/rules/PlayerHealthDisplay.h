// What the player sees of the health the enemies' return fire drains: the mission's return-fire
// script keeps the counter, and this decides each frame whether the small health bar shows, how
// full it is, and how deep the red at the screen's edges is. The window draws from it.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

// The counter of the running mission: a field of the script that drains it, read while that
// script lives.
struct PlayerHealthStatics {
  eng::Ref<eng::Component> owner;
  const float* health = nullptr;
};

class PlayerHealthDisplay : public eng::Component {
 public:
  static constexpr float kFullHealth = 100;
  // How opaque the red edges are with no health left; none at full health.
  static constexpr float kDeepestVignette = 0.8f;

  // Worked out every frame from the counter.
  bool shown = false;
  float fraction = 1;  // of full health, 0..1
  float vignette = 0;  // opacity of the red edges, 0..kDeepestVignette

  // A return-fire script hands over its counter when it comes up: from then on the mission shows it.
  static void track(eng::App& app, eng::Component& owner, const float& health);
  // The counter being shown, or null when no live script keeps one.
  static const float* tracked(eng::App& app);

  void late_update() override;

  static void describe(eng::ClassBuilder<PlayerHealthDisplay>& c);
};

}  // namespace game
