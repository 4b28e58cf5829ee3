/*
 * Adds the audio components to a class registry, so that they are registered by name.
 */
#include "engine/EngineClasses.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"

namespace eng {

void register_audio_classes(ClassRegistry& reg) {
  reg.add<AudioSource>("AudioSource");
  reg.add<AudioListener>("AudioListener");
}

}  // namespace eng
