// The game's sound in a page: the mixer's output streamed through the browser's OpenAL (Web Audio
// underneath) as a queue of short buffers, topped up once a frame. Browsers keep sound off until
// the player touches the page, so the audio context is resumed on the first tap.
#pragma once

#include <string>
#include <vector>

namespace app {

class AudioMixer;

class BrowserAudio {
 public:
  BrowserAudio() = default;
  ~BrowserAudio();
  BrowserAudio(const BrowserAudio&) = delete;
  BrowserAudio& operator=(const BrowserAudio&) = delete;

  // False with the reason when the page has no sound.
  bool open(int rate, std::string& why);
  bool is_open() const { return source_ != 0; }
  // Mixes what has been played since the last call, keeping about kQueued buffers ahead.
  void pump(AudioMixer& mixer);
  // From a tap or a key press: lets the browser start the sound.
  void unlock();

 private:
  static constexpr int kBuffers = 4;
  static constexpr int kFrames = 2048;  // per buffer: about 43 ms at 48 kHz

  void fill(AudioMixer& mixer, unsigned buffer);

  void* device_ = nullptr;
  void* context_ = nullptr;
  unsigned source_ = 0;
  unsigned buffers_[kBuffers] = {};
  int rate_ = 48000;
  std::vector<float> mix_;
  std::vector<short> pcm_;
};

}  // namespace app
