/*
 * Adds the marker component to the given registry under a string name.
 */
#include "engine/EngineClasses.h"
#include "engine/indicator/IndicatorMarker.h"

namespace eng {

void register_indicator_classes(ClassRegistry& reg) { reg.add<IndicatorMarker>("IndicatorMarker"); }

}  // namespace eng
