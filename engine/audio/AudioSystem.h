// Keeps the sources and listeners of an App that are switched on, moves their play positions on
// with real time (sound does not slow down with the time scale; the game sets pitch for that), and
// records one-shot sounds for the front end to play.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace eng {

class App;

class AudioSource;
class AudioListener;

class AudioSystem : public System {
 public:
  struct OneShot {
    uint64_t serial = 0;  // grows by one per sound, never reused within an App
    int64_t frame = 0;
    Ref<AudioSource> source;
    std::string clip;
    float volume = 1;  // the source's volume times the volume scale of the call
    float pitch = 1;
    float spatial_blend = 0;
    Vec3 position;
  };

  explicit AudioSystem(App& app) : app_(app) {}

  void on_input() override;
  void update() override;

  // Lengths of the clips the front end has sounds for; a clip of unknown length plays until stopped.
  void set_clip_length(const std::string& clip, float seconds);
  std::optional<float> clip_length(const std::string& clip) const;

  std::vector<AudioSource*> sources() const;
  std::vector<AudioSource*> playing_sources() const;
  std::vector<AudioListener*> listeners() const;
  // What a source sounds at after its mute flag and the listener volume.
  float heard_volume(const AudioSource& source) const;

  // One-shot sounds with a serial above `after`, oldest first. Sounds are kept for the frame they
  // were started in and the next one.
  std::vector<OneShot> one_shots_since(uint64_t after) const;
  uint64_t last_one_shot_serial() const { return next_serial_ - 1; }

  // Pauses every playing source; unpause_all resumes just those.
  void pause_all();
  void unpause_all();

  // ---- used by the components ----
  void add(AudioSource& s);
  void remove(AudioSource& s);
  void add(AudioListener& l);
  void remove(AudioListener& l);
  void record_one_shot(AudioSource& s, const std::string& clip, float volume_scale);

 private:
  App& app_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  std::vector<Ref<AudioSource>> paused_by_system_;
  std::map<std::string, float, std::less<>> lengths_;
  std::vector<OneShot> one_shots_;
  uint64_t next_serial_ = 1;
};

}  // namespace eng
