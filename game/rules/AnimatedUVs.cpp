/*
 * Sets the texture offset from total clock time, so at speed 0.5 four seconds give 2, unwrapped.
 */
#include "game/rules/AnimatedUVs.h"

namespace game {

using namespace eng;

void AnimatedUVs::update() { main_tex_offset = {static_cast<float>(time().time) * scrollSpeed, 0}; }

void AnimatedUVs::describe(ClassBuilder<AnimatedUVs>& c) {
  c.field("scrollSpeed", &AnimatedUVs::scrollSpeed).field("main_tex_offset", &AnimatedUVs::main_tex_offset);
}

}  // namespace game
