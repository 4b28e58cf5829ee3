/*
 * Holds the play state of a source as two flags, a position and two counters, without making
 * sound. Enabling enrols the source with the AudioSystem, whose update then calls advance with
 * real time; disabling stops it and takes it off the list.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace eng {

void AudioSource::play() {
  playing_ = true;
  paused_ = false;
  time_ = 0;
  ++play_count_;
}

void AudioSource::play_one_shot(const std::string& one_shot_clip, float volume_scale) {
  // A refused one-shot is neither counted nor recorded.
  if (!is_active_and_enabled()) {
    log().debug("AudioSource on \"" + game_object().path() +
                "\": a one-shot on a disabled source is not heard");
    return;
  }
  ++one_shot_count_;
  app().system<AudioSystem>().record_one_shot(*this, one_shot_clip, volume_scale);
}

void AudioSource::pause() {
  // A stopped source cannot become paused, so a later unpause has nothing to start.
  if (playing_) paused_ = true;
}

void AudioSource::unpause() { paused_ = false; }

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::advance(float real_dt, std::optional<float> clip_length) {
  if (!is_playing()) return;
  // The size of the pitch is used, so a pitch of -2 also moves the position forward, at double
  // speed.
  time_ += static_cast<double>(real_dt) * std::fabs(pitch);
  // With no usable length the position just grows; this also keeps a zero length away from fmod.
  if (!clip_length || *clip_length <= 0) return;
  if (loop) {
    // Keeps the overshoot: 2.5 seconds into a 2 second clip becomes 0.5.
    time_ = std::fmod(time_, static_cast<double>(*clip_length));
  } else if (time_ >= *clip_length) {
    stop();
  }
}

void AudioSource::on_enable() {
  app().system<AudioSystem>().add(*this);
  if (play_on_awake && !clip.empty()) play();
}

void AudioSource::on_disable() {
  // A switched-off source falls silent, as the sound of a removed or hidden object does.
  stop();
  if (AudioSystem* sys = app().find_system<AudioSystem>()) sys->remove(*this);
}

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("play_on_awake", &AudioSource::play_on_awake)
      .field("mute", &AudioSource::mute)
      .field("spatial_blend", &AudioSource::spatial_blend)
      .op("play", &AudioSource::play)
      .op("play_one_shot", &AudioSource::play_one_shot_op)
      .op("pause", &AudioSource::pause)
      .op("unpause", &AudioSource::unpause)
      .op("stop", &AudioSource::stop);
}

}  // namespace eng
