#include "game/rules/PlayerHealthDisplay.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "game/rules/mission_briefing_script.h"

namespace game {

using namespace eng;

void PlayerHealthDisplay::track(App& app, Component& owner, const float& health) {
  PlayerHealthStatics& st = app.statics<PlayerHealthStatics>();
  st.owner = &owner;
  st.health = &health;
}

const float* PlayerHealthDisplay::tracked(App& app) {
  PlayerHealthStatics& st = app.statics<PlayerHealthStatics>();
  return st.owner ? st.health : nullptr;
}

void PlayerHealthDisplay::late_update() {
  const float* health = tracked(app());
  if (!health) {
    shown = false;
    fraction = 1;
    vignette = 0;
    return;
  }
  fraction = std::clamp(*health / kFullHealth, 0.0f, 1.0f);
  vignette = (1 - fraction) * kDeepestVignette;
  // The briefing covers the screen; the bar comes with the rifle, or as soon as a shot lands on
  // the player, whichever is first.
  mission_briefing_script* briefing = mission_briefing_script::instance(app());
  const bool briefing_up = briefing && briefing->briefing_bool;
  shown = !briefing_up || fraction < 1;
}

void PlayerHealthDisplay::describe(ClassBuilder<PlayerHealthDisplay>& c) {
  c.field("shown", &PlayerHealthDisplay::shown)
      .field("fraction", &PlayerHealthDisplay::fraction)
      .field("vignette", &PlayerHealthDisplay::vignette);
}

}  // namespace game
