// The game's sounds made from noise and tones, since it ships no sound files. An audio source's
// clip name picks the sound by the words in it (any letter case), checked in this order:
//   "bolt"                              the rifle's bolt worked back and forth
//   "reload", "magazine", "clip"        a magazine out and in
//   "shell", "casing", "cartridge"      a spent case ringing on the floor
//   "whoosh", "fly", "wind"             a bullet tearing past in slow motion
//   "upgrade", "buy", "coin", "reward", "purchase", "complete", "win", "success"   a rising chime
//   "click", "button", "tap", "ui"      a short tick
//   "ambien", "street", "city", "traffic", "crowd"   a quiet street (loops)
//   "shot", "fire", "gun", "rifle", "bang", "sniper" the rifle shot
// Any other clip is silent.
#pragma once

#include <string_view>
#include <vector>

namespace app {

enum class Sound { None, RifleShot, Bolt, Reload, Shell, Click, Upgrade, Ambience, Whoosh, Music };

Sound sound_for_clip(std::string_view clip);
const char* sound_name(Sound sound);
// Mono samples in -1..1 at `rate` per second; the same every time.
std::vector<float> synthesize(Sound sound, int rate);

}  // namespace app
