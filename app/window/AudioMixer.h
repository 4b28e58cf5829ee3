// Plays what the game's audio sources and one-shot sounds ask for: after each frame the game
// thread hands over the playing sources (clip, volume after the listener volume, pitch, loop,
// pause) and the new one-shots; the sound device's thread mixes them. The game's time scale
// reaches the rifle through the pitch it sets on its source.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/window/ProceduralSounds.h"

namespace eng {
class App;
}

namespace app {

class AudioMixer {
 public:
  static constexpr size_t kMaxVoices = 32;

  explicit AudioMixer(int rate = 48000) : rate_(rate) {}

  // Game thread, after a frame.
  void sync(eng::App& app);
  // Sound thread: `frames` stereo frames, interleaved, written over `out`.
  void mix(float* out, int frames);

  int rate() const { return rate_; }
  size_t voices() const;
  // Seconds of the sound a clip name stands for (0 when it is silent).
  float clip_seconds(const std::string& clip);
  // The mix's last step: unchanged up to 0.8, then bent smoothly so it never passes full scale.
  static float soft_limit(float x);

 private:
  struct Voice {
    uint64_t source = 0;  // 0: a one-shot
    int play_count = 0;
    std::shared_ptr<const std::vector<float>> samples;
    double position = 0;  // in samples
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool seen = false;
  };
  std::shared_ptr<const std::vector<float>> sound(Sound s);

  int rate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::map<Sound, std::shared_ptr<const std::vector<float>>> bank_;
  std::set<std::string> told_lengths_;
  uint64_t last_one_shot_ = 0;
  bool first_sync_ = true;
};

}  // namespace app
