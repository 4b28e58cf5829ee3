/*
 * Moves a loading bar one frame toward its target and writes the matching percentage; the caller
 * keeps the returned fill for the next frame.
 */
#include "game/shell/LoadingBar.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/UiSteps.h"

namespace game {

float loading_fill_step(float fill, float target, float dt) { return eng::move_towards(fill, target, dt); }

std::string loading_label(float fill, std::string_view sign) {
  // Rounds to the nearest percent: 0.376 with the sign " %" gives "38 %".
  return std::to_string(std::lround(fill * 100.0f)) + std::string(sign);
}

float advance_loading_bar(const eng::Ref<eng::Image>& bar, const eng::Ref<eng::Text>& label, float fill,
                          float target, float dt, std::string_view sign) {
  fill = loading_fill_step(fill, target, dt);
  if (bar) bar->set_fill_amount(fill);
  write(label, loading_label(fill, sign));
  return fill;
}

}  // namespace game
