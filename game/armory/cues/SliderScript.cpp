#include "game/armory/cues/SliderScript.h"

#include "engine/ui/Slider.h"

namespace game {

using namespace eng;

void SliderScript::update() {
  if (!loadingBar) return;
  // A slider whose maximum is 100 keeps being asked for 101 and stays at 100.
  if (loadingBar->value() <= kLast) loadingBar->set_value(loadingBar->value() + 1);
}

void SliderScript::describe(ClassBuilder<SliderScript>& c) {
  c.field("loadingBar", &SliderScript::loadingBar);
}

}  // namespace game
