// Registers the audio module's components under their plain names.
#pragma once

#include "engine/core/Reflect.h"

namespace eng {

void register_audio_classes(ClassRegistry& reg);

}  // namespace eng
