/*
 * Describes the fire control through its TouchButton base, adding no fields of its own.
 */
#include "engine/touch/FireControl.h"

namespace eng {

void FireControl::describe(ClassBuilder<FireControl>& c) { c.base<TouchButton>(); }

}  // namespace eng
