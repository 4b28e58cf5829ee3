// A sound an object can play: its clip, volume, pitch and looping. This is state only; the window
// front end listens to the AudioSystem and makes the sounds.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool play_on_awake = true;  // starts the clip whenever the source is switched on
  bool mute = false;
  float spatial_blend = 0;  // 0: heard alike everywhere; 1: heard from the object's position

  // Starts the clip from the beginning (again, if it was playing).
  void play();
  // Plays `clip` once over whatever the source is playing, without changing the source's clip.
  void play_one_shot(const std::string& clip, float volume_scale = 1);
  void pause();
  // Resumes a paused clip where it was.
  void unpause();
  void stop();
  // Playing and not paused.
  bool is_playing() const { return playing_ && !paused_; }
  bool is_paused() const { return playing_ && paused_; }
  // Seconds into the clip.
  float playback_time() const { return static_cast<float>(time_); }
  // Grows at every start of the clip, so the front end can tell a restart from a clip going on.
  int play_count() const { return play_count_; }
  int one_shot_count() const { return one_shot_count_; }

  // Moves the play position on by `real_dt` seconds at the source's pitch; a clip of known length
  // that is not looping ends there.
  void advance(float real_dt, std::optional<float> clip_length);

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<AudioSource>& c);

 private:
  void play_one_shot_op(std::string clip) { play_one_shot(clip); }

  double time_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  int play_count_ = 0;
  int one_shot_count_ = 0;
};

}  // namespace eng
