/*
 * Turns a clip name into one of a fixed set of sounds and computes that sound's samples from
 * noise, decaying sines and simple filters. sound_for_clip matches words in the name, and
 * synthesize runs the generator for the result and scales its output to a set peak. Each generator
 * starts from a silent buffer made by blank and keeps its own noise and filter state, so calls
 * share nothing. Levels inside a generator therefore matter only relative to each other.
 */
#include "app/window/ProceduralSounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace app {

namespace {

// Matches anywhere in the name, inside longer words too, and by exact case, so the caller
// lowercases first.
bool sound_has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

constexpr float kTau = 6.28318530718f;

// A xorshift generator with a fixed start, which is why a sound comes out the same on every call.
// The state must not be 0, as it would then stay 0 for good.
struct Noise {
  uint32_t state = 0x9e3779b9u;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The low 24 bits fit a float exactly and map 0 to -1 and 0xffffff to just under 1.
    return static_cast<float>(state & 0xffffff) / static_cast<float>(0x800000) - 1.0f;
  }
};

// A one-pole low-pass of the noise: `k` near 0 keeps only the rumble.
struct LowPass {
  // The last output carries over to the next sample, so each filtered stream needs a LowPass of
  // its own.
  float y = 0;
  float operator()(float x, float k) { return y += k * (x - y); }
};

std::vector<float> blank(float seconds, int rate) {
  return std::vector<float>(static_cast<size_t>(seconds * static_cast<float>(rate)), 0.0f);
}

float t_of(size_t i, int rate) { return static_cast<float>(i) / static_cast<float>(rate); }

// A metallic tick at `at` seconds: a burst of bright noise over a quickly dying ring.
void tick(std::vector<float>& s, int rate, float at, float amp, float ring_hz, float decay, Noise& n) {
  size_t start = static_cast<size_t>(at * static_cast<float>(rate));
  for (size_t i = start; i < s.size(); ++i) {
    float t = t_of(i - start, rate);
    float env = std::exp(-t / decay);
    // The envelope falls below 1e-4 after about 9.2 decays: a decay of 0.012 s ends the loop some
    // 0.11 s in. Samples are added, so ticks may overlap.
    if (env < 1e-4f) break;
    s[i] += amp * env * (0.6f * n.next() + 0.7f * std::sin(kTau * ring_hz * t));
  }
}

std::vector<float> rifle_shot(int rate) {
  std::vector<float> s = blank(1.2f, rate);
  Noise n;
  LowPass body, tail;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = t_of(i, rate);
    // One noise sample feeds the crack, the blast and the echo, so the three move together; they
    // differ by filter and by how fast they die.
    float x = n.next();
    float crack = x * std::exp(-t / 0.012f);
    float blast = body(x, 0.35f) * std::exp(-t / 0.09f) * 1.6f;
    // The thump's pitch starts at 95 Hz and settles at 55 Hz as the inner exponential dies.
    float thump = std::sin(kTau * (55 + 40 * std::exp(-t / 0.05f)) * t) * std::exp(-t / 0.13f);
    float echo = tail(x, 0.05f) * std::exp(-t / 0.45f) * 1.4f * std::min(1.0f, t / 0.03f);
    s[i] = 0.55f * crack + 0.6f * blast + 0.7f * thump + 0.5f * echo;
  }
  return s;
}

std::vector<float> bolt(int rate) {
  std::vector<float> s = blank(0.45f, rate);
  Noise n;
  // The ticks share one noise generator, so each burst carries on its sequence instead of
  // repeating the one before.
  tick(s, rate, 0.0f, 0.5f, 2300, 0.012f, n);
  tick(s, rate, 0.05f, 0.3f, 1700, 0.02f, n);
  tick(s, rate, 0.22f, 0.45f, 2600, 0.012f, n);
  tick(s, rate, 0.28f, 0.55f, 1500, 0.02f, n);
  return s;
}

std::vector<float> reload(int rate) {
  std::vector<float> s = blank(1.0f, rate);
  Noise n;
  LowPass band;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = t_of(i, rate);
    // The magazine sliding out and back in.
    float slide = (t > 0.08f && t < 0.3f) || (t > 0.55f && t < 0.75f) ? 0.12f : 0.0f;
    s[i] = slide * band(n.next(), 0.2f);
  }
  // The ticks come after the loop because the loop assigns the samples and would wipe them out.
  tick(s, rate, 0.05f, 0.45f, 1900, 0.015f, n);
  tick(s, rate, 0.32f, 0.3f, 1200, 0.025f, n);
  tick(s, rate, 0.76f, 0.6f, 2100, 0.015f, n);
  return s;
}

std::vector<float> shell(int rate) {
  std::vector<float> s = blank(0.6f, rate);
  const float at[] = {0.0f, 0.16f, 0.28f, 0.36f};
  for (int k = 0; k < 4; ++k) {
    size_t start = static_cast<size_t>(at[k] * static_cast<float>(rate));
    // Bounces come closer together (gaps of 0.16, 0.12 and 0.08 s) and weaker: 0.35, 0.175, 0.117
    // and 0.0875.
    float amp = 0.35f / static_cast<float>(k + 1);
    for (size_t i = start; i < s.size(); ++i) {
      float t = t_of(i - start, rate);
      float env = std::exp(-t / 0.05f);
      if (env < 1e-4f) break;
      s[i] += amp * env * (std::sin(kTau * 4400 * t) + 0.6f * std::sin(kTau * 6150 * t));
    }
  }
  return s;
}

std::vector<float> click(int rate) {
  std::vector<float> s = blank(0.07f, rate);
  Noise n;
  // With a decay of 0.006 s the tick has died after about 0.055 s, inside the 0.07 s buffer.
  tick(s, rate, 0, 0.5f, 1800, 0.006f, n);
  return s;
}

std::vector<float> upgrade(int rate) {
  std::vector<float> s = blank(0.75f, rate);
  const float notes[] = {1046.5f, 1318.5f, 1568.0f};
  for (int k = 0; k < 3; ++k) {
    size_t start = static_cast<size_t>(0.11f * static_cast<float>(k) * static_cast<float>(rate));
    for (size_t i = start; i < s.size(); ++i) {
      float t = t_of(i - start, rate);
      // The 5 ms rise keeps a note from starting with a click. Notes begin 0.11 s apart and ring
      // on over each other.
      float env = std::min(1.0f, t / 0.005f) * std::exp(-t / 0.18f);
      float f = notes[k];
      s[i] += 0.22f * env * (std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t));
    }
  }
  return s;
}

// Cross-fades the last `seconds` of a loop into its start and drops them, so the loop has no seam.
void seamless_loop(std::vector<float>& s, float seconds, int rate) {
  // The fade must not be longer than the sound, or the index j would wrap below zero. At 1000
  // samples a second, 0.25 s of an 8 s loop is 250 samples, and 7750 remain.
  size_t fade = static_cast<size_t>(seconds * static_cast<float>(rate));
  for (size_t i = 0; i < fade; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(fade);
    size_t j = s.size() - fade + i;
    // At i = 0 the result is purely s[j], the sample that follows the last one kept, so playback
    // runs on smoothly from the end to the start.
    s[i] = s[i] * k + s[j] * (1 - k);
  }
  s.resize(s.size() - fade);
}

std::vector<float> ambience(int rate) {
  const float length = 8.0f;
  std::vector<float> s = blank(length, rate);
  Noise n;
  LowPass rumble, hiss;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = t_of(i, rate);
    // Distant traffic swelling and fading, whole cycles of the loop so its ends meet.
    float swell = 0.6f + 0.4f * std::sin(kTau * t / length) * std::sin(kTau * 3 * t / length);
    float x = n.next();
    s[i] = 0.5f * rumble(x, 0.01f) * swell * 3.0f + 0.02f * hiss(x, 0.3f);
  }
  // A bird now and then.
  for (float at : {1.3f, 1.45f, 5.2f}) {
    size_t start = static_cast<size_t>(at * static_cast<float>(rate));
    for (size_t i = start;
         i < std::min(s.size(), start + static_cast<size_t>(0.09f * static_cast<float>(rate))); ++i) {
      float t = t_of(i - start, rate);
      // The pitch is the slope of the phase, 3200 + 18000 * t, so the chirp climbs from 3200 to
      // 4820 Hz over its 0.09 s. The second sine is half a cycle long and brings it to zero at
      // both ends.
      s[i] += 0.03f * std::sin(kTau * (3200 + 9000 * t) * t) * std::sin(kTau * 0.5f * t / 0.09f);
    }
  }
  seamless_loop(s, 0.25f, rate);
  return s;
}

std::vector<float> whoosh(int rate) {
  std::vector<float> s = blank(1.6f, rate);
  Noise n;
  LowPass low, lower;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = t_of(i, rate);
    // Swells and fades, the pitch of the rush falling as it passes.
    float env = std::sin(kTau * 0.5f * t / 1.6f);
    // The filter closes from 0.28 to about 0.064 by the end. Taking away half of a still duller
    // copy thins out the lowest rumble.
    float k = 0.25f * std::exp(-t / 0.8f) + 0.03f;
    float x = n.next();
    s[i] = env * env * (low(x, k) - 0.5f * lower(x, k * 0.3f));
  }
  return s;
}

// The menu's tune: a slow minor arpeggio over a soft pad, eight bars that loop without a seam.
std::vector<float> music(int rate) {
  const float beat = 0.5f;
  // A minor, F, C, G: the root of each bar's chord, and its arpeggio in semitones above it.
  const float roots[4] = {220.0f, 174.61f, 261.63f, 196.0f};
  const int steps[8] = {0, 3, 7, 12, 7, 3, 0, 7};
  const float length = 4 * 8 * beat;
  std::vector<float> s = blank(length, rate);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = t_of(i, rate);
    int bar = static_cast<int>(t / (8 * beat)) % 4;
    float root = roots[bar];
    float third = bar == 0 ? 1.1892f : 1.2599f;  // minor on A, major on the others
    // The pad: root, third and fifth, swelling with the bar.
    float in_bar = std::fmod(t, 8 * beat) / (8 * beat);
    float pad_env = 0.6f + 0.4f * std::sin(kTau * 0.5f * in_bar);
    // The pad sits an octave below the root: 0.5 is the root, 0.5 * third the third and 0.75 the
    // fifth.
    float pad = std::sin(kTau * root * 0.5f * t) + 0.6f * std::sin(kTau * root * 0.5f * third * t) +
                0.5f * std::sin(kTau * root * 0.75f * t);
    // The arpeggio: one plucked note a beat.
    int step = static_cast<int>(t / beat) % 8;
    float since = std::fmod(t, beat);
    // Twelve semitones double the pitch: a root of 220 Hz with step 7 gives about 329.6 Hz.
    float note = root * std::pow(2.0f, static_cast<float>(steps[step]) / 12.0f);
    float pluck = std::min(1.0f, since / 0.01f) * std::exp(-since / 0.25f);
    s[i] = 0.12f * pad_env * pad + 0.35f * pluck * std::sin(kTau * note * t);
  }
  seamless_loop(s, 0.2f, rate);
  return s;
}

}  // namespace

Sound sound_for_clip(std::string_view clip) {
  std::string s(clip);
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char may hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s.empty()) return Sound::None;
  if (sound_has(s, "music") || sound_has(s, "theme") || sound_has(s, "song")) return Sound::Music;
  // The first match wins, so the order of these tests is part of the result: "rifle_bolt" is a
  // bolt, not a shot.
  if (sound_has(s, "bolt")) return Sound::Bolt;
  if (sound_has(s, "reload") || sound_has(s, "magazine") || sound_has(s, "clip")) return Sound::Reload;
  if (sound_has(s, "shell") || sound_has(s, "casing") || sound_has(s, "cartridge")) return Sound::Shell;
  // "wind" is tested before the "win" below; the other way round a wind clip would play the chime.
  if (sound_has(s, "whoosh") || sound_has(s, "fly") || sound_has(s, "wind")) return Sound::Whoosh;
  if (sound_has(s, "upgrade") || sound_has(s, "buy") || sound_has(s, "coin") || sound_has(s, "reward") ||
      sound_has(s, "purchase") || sound_has(s, "complete") || sound_has(s, "win") || sound_has(s, "success"))
    return Sound::Upgrade;
  if (sound_has(s, "click") || sound_has(s, "button") || sound_has(s, "tap") || sound_has(s, "ui"))
    return Sound::Click;
  if (sound_has(s, "ambien") || sound_has(s, "street") || sound_has(s, "city") || sound_has(s, "traffic") ||
      sound_has(s, "crowd"))
    return Sound::Ambience;
  if (sound_has(s, "shot") || sound_has(s, "fire") || sound_has(s, "gun") || sound_has(s, "rifle") ||
      sound_has(s, "bang") || sound_has(s, "sniper"))
    return Sound::RifleShot;
  return Sound::None;
}

// Gives string literals, so the caller must not free them.
const char* sound_name(Sound s) {
  switch (s) {
    case Sound::None:
      return "none";
    case Sound::RifleShot:
      return "rifle shot";
    case Sound::Bolt:
      return "bolt";
    case Sound::Reload:
      return "reload";
    case Sound::Shell:
      return "shell";
    case Sound::Click:
      return "click";
    case Sound::Upgrade:
      return "upgrade";
    case Sound::Ambience:
      return "street ambience";
    case Sound::Whoosh:
      return "whoosh";
    case Sound::Music:
      return "music";
  }
  return "none";
}

std::vector<float> synthesize(Sound sound, int rate) {
  std::vector<float> s;
  switch (sound) {
    case Sound::None:
      return {};
    case Sound::RifleShot:
      s = rifle_shot(rate);
      break;
    case Sound::Bolt:
      s = bolt(rate);
      break;
    case Sound::Reload:
      s = reload(rate);
      break;
    case Sound::Shell:
      s = shell(rate);
      break;
    case Sound::Click:
      s = click(rate);
      break;
    case Sound::Upgrade:
      s = upgrade(rate);
      break;
    case Sound::Ambience:
      s = ambience(rate);
      break;
    case Sound::Whoosh:
      s = whoosh(rate);
      break;
    case Sound::Music:
      s = music(rate);
      break;
  }
  // Every sound peaks at the same loudness.
  float peak = 0;
  // Uses the largest absolute sample, so positive and negative swings count alike.
  for (float v : s) peak = std::max(peak, std::fabs(v));
  // The street and the menu's tune stay quiet under the rest.
  float target = sound == Sound::Ambience ? 0.18f : sound == Sound::Music ? 0.3f : 0.9f;
  // An all-zero buffer would divide by zero and is left as it is. Otherwise a peak of 0.45 with a
  // target of 0.9 doubles the samples.
  if (peak > 0)
    for (float& v : s) v *= target / peak;
  return s;
}

}  // namespace app
