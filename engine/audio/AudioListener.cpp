/*
 * Keeps listeners enrolled with the AudioSystem while they are enabled, and holds the shared
 * volume in the App's statics, so it does not depend on any listener existing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"

namespace eng {

float AudioListener::volume(App& app) { return app.statics<Statics>().volume; }

void AudioListener::set_volume(App& app, float volume) { app.statics<Statics>().volume = volume; }

AudioListener* AudioListener::active(App& app) {
  AudioSystem* sys = app.find_system<AudioSystem>();
  if (!sys) return nullptr;
  auto all = sys->listeners();
  return all.empty() ? nullptr : all.front();
}

void AudioListener::on_enable() { app().system<AudioSystem>().add(*this); }

void AudioListener::on_disable() {
  // Without an audio system there is no list to leave.
  if (AudioSystem* sys = app().find_system<AudioSystem>()) sys->remove(*this);
}

void AudioListener::describe(ClassBuilder<AudioListener>& c) { c.static_field("volume", &Statics::volume); }

}  // namespace eng
