/*
 * Plays the game's sounds as voices: sync matches voices_ to the audio system's sources and new
 * one-shots, and mix adds the voices into a stereo buffer. Both hold mutex_ while they use
 * voices_, so they may run on different threads; sync reads the game's side before it takes the
 * lock. A voice with source 0 is a one-shot and leaves once played out, while the others stay as
 * long as sync finds their source. Each sound is synthesized once and kept in bank_.
 */
#include "app/window/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace app {

namespace {

uint64_t key_of(const eng::AudioSource& s) {
  // The slot fills the high half and the generation the low. Adding 1 keeps slot 0, generation 0
  // from giving 0, which marks one-shots; slot 2, generation 0 gives 0x200000001.
  return (static_cast<uint64_t>(s.slot()) << 32) | (s.generation() + 1ull);
}

// Sources placed in the world fade with distance from the listener.
float distance_gain(eng::App& app, float blend, eng::Vec3 at) {
  if (blend <= 0) return 1;
  eng::AudioListener* l = eng::AudioListener::active(app);
  if (!l) return 1;
  float d = eng::distance(l->game_object().position(), at);
  // At a distance of 15 the faded gain is 1 / (1 + 1) = 0.5; a blend of 0.5 there gives 0.75.
  return eng::lerp(1.0f, 1.0f / (1.0f + d / 15.0f), std::clamp(blend, 0.0f, 1.0f));
}

}  // namespace

std::shared_ptr<const std::vector<float>> AudioMixer::sound(Sound s) {
  auto it = bank_.find(s);
  if (it != bank_.end()) return it->second;
  auto made = std::make_shared<const std::vector<float>>(synthesize(s, rate_));
  bank_[s] = made;
  return made;
}

float AudioMixer::clip_seconds(const std::string& clip) {
  Sound s = sound_for_clip(clip);
  if (s == Sound::None) return 0;
  return static_cast<float>(sound(s)->size()) / static_cast<float>(rate_);
}

size_t AudioMixer::voices() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return voices_.size();
}

void AudioMixer::sync(eng::App& app) {
  eng::AudioSystem* audio = app.find_system<eng::AudioSystem>();
  struct Wanted {
    uint64_t source;
    int play_count;
    Sound sound;
    double start;
    float volume, pitch;
    bool loop, paused;
  };
  std::vector<Wanted> wanted;
  std::vector<Wanted> shots;
  if (audio) {
    for (eng::AudioSource* src : audio->sources()) {
      if (!src->is_playing() && !src->is_paused()) continue;
      Sound s = sound_for_clip(src->clip);
      if (s == Sound::None) continue;
      // Non-looping sources end where their sound does.
      if (told_lengths_.insert(src->clip).second) audio->set_clip_length(src->clip, clip_seconds(src->clip));
      float vol =
          audio->heard_volume(*src) * distance_gain(app, src->spatial_blend, src->game_object().position());
      wanted.push_back({key_of(*src), src->play_count(), s, src->playback_time() * rate_, vol, src->pitch,
                        src->loop, src->is_paused()});
    }
    float listener = std::clamp(eng::AudioListener::volume(app), 0.0f, 1.0f);
    // One-shots from before the window first listened are old news.
    if (first_sync_) last_one_shot_ = audio->last_one_shot_serial();
    for (const eng::AudioSystem::OneShot& shot : audio->one_shots_since(last_one_shot_)) {
      Sound s = sound_for_clip(shot.clip);
      if (s == Sound::None || (shot.source && shot.source->mute)) continue;
      float vol = shot.volume * listener * distance_gain(app, shot.spatial_blend, shot.position);
      shots.push_back({0, 0, s, 0, vol, shot.pitch, false, false});
    }
    last_one_shot_ = std::max(last_one_shot_, audio->last_one_shot_serial());
  }
  first_sync_ = false;

  std::lock_guard<std::mutex> lock(mutex_);
  // Voices of sources must be found again below to stay; one-shots have no source to match and
  // pass at once.
  for (Voice& v : voices_) v.seen = v.source == 0;
  for (const Wanted& w : wanted) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
      // The play count is part of the match, so a source that is played again gets a fresh voice
      // and its old one goes.
      return v.source == w.source && v.play_count == w.play_count;
    });
    if (it == voices_.end()) {
      // A source that finds no room is tried again at the next sync and then joins at its current
      // playback time.
      if (voices_.size() >= kMaxVoices) continue;
      Voice v;
      v.source = w.source;
      v.play_count = w.play_count;
      v.samples = sound(w.sound);
      // Only a new voice takes its position from the source. After that mix moves it on, so later
      // syncs cause no jumps.
      v.position = w.start;
      voices_.push_back(v);
      it = voices_.end() - 1;
    }
    it->volume = w.volume;
    it->pitch = std::max(w.pitch, 0.0f);
    it->loop = w.loop;
    it->paused = w.paused;
    it->seen = true;
  }
  // Done before the one-shots are added, so the places freed here are open to them.
  std::erase_if(voices_, [](const Voice& v) { return !v.seen; });
  for (const Wanted& w : shots) {
    if (voices_.size() >= kMaxVoices) break;
    Voice v;
    v.samples = sound(w.sound);
    v.volume = w.volume;
    v.pitch = std::max(w.pitch, 0.0f);
    v.seen = true;
    voices_.push_back(v);
  }
}

void AudioMixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) {
    if (v.paused || v.volume <= 0 || v.pitch <= 0) continue;
    const std::vector<float>& s = *v.samples;
    double len = static_cast<double>(s.size());
    if (len < 2) continue;
    for (int i = 0; i < frames; ++i) {
      // Interpolation reads s[k + 1], so the position must stay below the last sample.
      if (v.position >= len - 1) {
        if (!v.loop) break;
        // The overshoot is kept so that a loop does not drift: with 101 samples, position 100.5
        // goes on at 0.5.
        v.position = std::fmod(v.position, len - 1);
      }
      size_t k = static_cast<size_t>(v.position);
      float f = static_cast<float>(v.position - static_cast<double>(k));
      float x = (s[k] + (s[k + 1] - s[k]) * f) * v.volume;
      out[2 * i] += x;
      out[2 * i + 1] += x;
      v.position += v.pitch;
    }
  }
  // One-shots that have played out leave; sources leave when the game stops them.
  std::erase_if(voices_, [](const Voice& v) {
    return v.source == 0 && v.position >= static_cast<double>(v.samples->size()) - 1;
  });
  for (int i = 0; i < frames * 2; ++i) out[i] = soft_limit(out[i]);
}

float AudioMixer::soft_limit(float x) {
  // Straight up to the knee, then bent smoothly toward full scale: a shot over the street and a
  // bolt on top of it get louder without the crackle of a hard clip.
  constexpr float knee = 0.8f, room = 1.0f - knee;
  float a = std::fabs(x);
  if (a <= knee) return x;
  // The bend starts at the knee without a step and does not pass full scale: 1.0 becomes 0.8 + 0.2
  // * tanh(1), about 0.95. copysign gives negative samples the same curve.
  return std::copysign(knee + room * std::tanh((a - knee) / room), x);
}

}  // namespace app
