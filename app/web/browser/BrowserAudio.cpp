/*
 * Streams the mixer's sound through one OpenAL source fed by a fixed set of buffers that go round.
 * After open has made the source, each pump refills the buffers already played and restarts a
 * stopped source. A source of 0 means there is no stream, and pump then does nothing.
 */
#include "app/web/browser/BrowserAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "app/window/AudioMixer.h"

namespace app {

// Order matters: buffers cannot be deleted while queued on a source, and a context must not be
// current when destroyed. The device closes last. After a failed open, only the parts that were
// stored are released.
BrowserAudio::~BrowserAudio() {
  if (source_) {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_);
  }
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

bool BrowserAudio::open(int rate, std::string& why) {
  rate_ = rate;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    why = "the browser offers no audio device";
    return false;
  }
  device_ = device;
  ALCint attrs[] = {ALC_FREQUENCY, rate, 0};
  ALCcontext* context = alcCreateContext(device, attrs);
  if (!context || !alcMakeContextCurrent(context)) {
    why = "cannot make an audio context";
    return false;
  }
  context_ = context;
  alGenSources(1, &source_);
  alGenBuffers(kBuffers, buffers_);
  if (alGetError() != AL_NO_ERROR) {
    source_ = 0;
    why = "cannot make the audio stream";
    return false;
  }
  // Two samples per frame, left and right interleaved: 2048 frames make 4096 values.
  mix_.resize(static_cast<size_t>(kFrames) * 2);
  pcm_.resize(mix_.size());
  return true;
}

void BrowserAudio::fill(AudioMixer& mixer, unsigned buffer) {
  mixer.mix(mix_.data(), kFrames);
  // Clamped before scaling, because 1.5 would become about 49150 and overflow a short; it ends as
  // 32767.
  for (size_t i = 0; i < mix_.size(); ++i)
    pcm_[i] = static_cast<short>(std::lround(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
  // OpenAL copies the samples, so the same array can serve the next buffer.
  alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(), static_cast<ALsizei>(pcm_.size() * sizeof(short)),
               rate_);
  alSourceQueueBuffers(source_, 1, &buffer);
}

void BrowserAudio::pump(AudioMixer& mixer) {
  if (!source_) return;
  ALint queued = 0, processed = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  // True on the first pump, as later ones put back each buffer they take. Four buffers hold 8192
  // frames, about 171 ms at 48 kHz.
  if (queued == 0) {
    for (unsigned b : buffers_) fill(mixer, b);
  } else {
    for (ALint i = 0; i < processed; ++i) {
      ALuint b = 0;
      // Hands back the oldest played buffer, which must leave the queue before it can be filled
      // again.
      alSourceUnqueueBuffers(source_, 1, &b);
      fill(mixer, b);
    }
  }
  // A stream that ran dry (a hidden tab stops the frames) starts again once it has sound queued.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(source_);
}

void BrowserAudio::unlock() {
  // Emscripten's OpenAL keeps its Web Audio contexts in AL.contexts.
  EM_ASM({
    if (typeof AL == 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var c = AL.contexts[id];
      if (c && c.audioCtx && c.audioCtx.state != 'running') c.audioCtx.resume();
    }
  });
}

}  // namespace app
