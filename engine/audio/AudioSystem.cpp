/*
 * Tracks the enabled sources and listeners by Ref and keeps a short log of one-shot sounds. In
 * each frame on_input drops old one-shots and update moves the sources on. A reader of the log
 * remembers the last serial it saw and asks one_shots_since for newer ones.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/RefList.h"
#include "engine/scene/GameObject.h"

namespace eng {

void AudioSystem::add(AudioSource& s) { add_once(sources_, s); }
void AudioSystem::remove(AudioSource& s) { std::erase(sources_, Ref<AudioSource>(&s)); }
void AudioSystem::add(AudioListener& l) { add_once(listeners_, l); }
void AudioSystem::remove(AudioListener& l) { std::erase(listeners_, Ref<AudioListener>(&l)); }

void AudioSystem::set_clip_length(const std::string& clip, float seconds) { lengths_[clip] = seconds; }

std::optional<float> AudioSystem::clip_length(const std::string& clip) const {
  auto it = lengths_.find(clip);
  if (it == lengths_.end()) return std::nullopt;
  return it->second;
}

std::vector<AudioSource*> AudioSystem::sources() const { return live(sources_); }

std::vector<AudioSource*> AudioSystem::playing_sources() const {
  std::vector<AudioSource*> out = live(sources_);
  std::erase_if(out, [](AudioSource* s) { return !s->is_playing(); });
  return out;
}

std::vector<AudioListener*> AudioSystem::listeners() const { return live(listeners_); }

float AudioSystem::heard_volume(const AudioSource& source) const {
  if (source.mute) return 0;
  // Both factors are clamped before multiplying, so a source volume of 3 with a listener volume of
  // 0.5 gives 0.5, not 1.
  return std::clamp(source.volume, 0.0f, 1.0f) * std::clamp(AudioListener::volume(app_), 0.0f, 1.0f);
}

// Copies the source's settings and position at the moment of the call, so later changes to the
// source do not alter the sound. The listener volume is not included in the recorded volume.
void AudioSystem::record_one_shot(AudioSource& s, const std::string& clip, float volume_scale) {
  OneShot shot;
  shot.serial = next_serial_++;
  shot.frame = app_.frame_count();
  shot.source = Ref<AudioSource>(&s);
  shot.clip = clip;
  shot.volume = s.volume * volume_scale;
  shot.pitch = s.pitch;
  shot.spatial_blend = s.spatial_blend;
  shot.position = s.game_object().position();
  one_shots_.push_back(std::move(shot));
}

std::vector<AudioSystem::OneShot> AudioSystem::one_shots_since(uint64_t after) const {
  std::vector<OneShot> out;
  for (const auto& s : one_shots_)
    if (s.serial > after) out.push_back(s);
  return out;
}

void AudioSystem::on_input() {
  // Sounds started after the previous frame's drawing (in its removals) are still heard this frame.
  const int64_t keep_from = app_.frame_count() - 1;
  // In frame 10 the sounds of frame 9 stay and those of frame 8 go.
  std::erase_if(one_shots_, [&](const OneShot& s) { return s.frame < keep_from; });
}

void AudioSystem::update() {
  // The unscaled delta keeps clips moving while the time scale is 0.
  const float dt = app_.clock().unscaled_delta;
  for (AudioSource* s : live(sources_))
    app_.guarded(*s, "audio", [&] { s->advance(dt, clip_length(s->clip)); });
  // Refs whose object is gone test false; they are swept after the sources have been advanced.
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  std::erase_if(listeners_, [](const Ref<AudioListener>& r) { return !r; });
}

void AudioSystem::pause_all() {
  for (AudioSource* s : live(sources_))
    if (s->is_playing()) {
      s->pause();
      // Sources that were already paused are not noted, so unpause_all leaves them paused. A
      // second pause_all adds nothing, because nothing noted is still playing.
      add_once(paused_by_system_, *s);
    }
}

void AudioSystem::unpause_all() {
  for (const auto& r : paused_by_system_)
    if (AudioSource* s = r.get()) s->unpause();
  // The list is emptied so that a later unpause_all does not resume a source the game has paused
  // since.
  paused_by_system_.clear();
}

}  // namespace eng
