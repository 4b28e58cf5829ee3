/*
 * Describes the pause control through its TouchButton base, adding no fields of its own.
 */
#include "engine/touch/PauseControl.h"

namespace eng {

void PauseControl::describe(ClassBuilder<PauseControl>& c) { c.base<TouchButton>(); }

}  // namespace eng
