// Clip animation: named clips of given lengths played, stopped and cross-faded by the game, which
// reads their normalised time (the rifle's bolt and reload cycles are timed by it). Clips advance
// with the game clock in the AnimSystem, once per frame after the updates.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

// What a clip does at its end: Once stops it there (normalised time 1), Loop starts it again,
// Clamp holds the last pose and keeps playing, PingPong plays it back and forth.
enum class WrapMode { Once, Loop, Clamp, PingPong };

class Animation : public Component {
 public:
  std::string clip;                 // the default clip: play() without a name and play_automatically
  bool play_automatically = true;   // plays the default clip whenever the component is switched on
  bool animate_off_screen = false;  // keeps animating while nothing shows the object

  // ---- playing ----
  // Plays `name` at full weight and stops the others; a clip already playing goes on from where it
  // is. False (with a warning) when there is no such clip.
  bool play(std::string_view name);
  bool play(std::string_view name, float speed);
  bool play();
  // Fades `name` in and every other clip out over `fade_seconds`; faded-out clips stop.
  bool cross_fade(std::string_view name, float fade_seconds = 0.3f);
  void stop();
  void stop(std::string_view name);
  void rewind(std::string_view name);
  bool is_playing() const;
  bool is_playing(std::string_view name) const;

  // ---- clip state (an unknown name throws std::invalid_argument) ----
  bool has_clip(std::string_view name) const { return find(name) != nullptr; }
  float length(std::string_view name) const;
  // Time through the clip over its length: grows from 0 to 1; wraps with Loop; stays at 1 once a
  // Once clip has ended and while a Clamp clip holds its end.
  float normalized_time(std::string_view name) const;
  void set_normalized_time(std::string_view name, float t);
  float clip_time(std::string_view name) const;
  void set_clip_time(std::string_view name, float seconds);
  float speed(std::string_view name) const;
  void set_speed(std::string_view name, float speed);
  float weight(std::string_view name) const;
  WrapMode wrap_mode(std::string_view name) const;

  // ---- the clip table ----
  // One line per clip: "name, length in seconds[, once|loop|clamp|ping_pong]", e.g. "Reload, 2.5, once".
  // Throws std::invalid_argument naming the first bad line; the clips in use stay as they were.
  void set_clips(const std::vector<std::string>& lines);
  std::vector<std::string> clips() const;
  // Adds (or replaces) a clip; throws std::invalid_argument for a length that is not positive.
  void add_clip(std::string name, float length, std::optional<WrapMode> wrap = std::nullopt);
  std::vector<std::string> clip_names() const;
  // The wrap mode of clips that do not name one ("once" unless set).
  const std::string& default_wrap() const { return default_wrap_name_; }
  void set_default_wrap(const std::string& name);

  // Advances every playing clip by `dt` seconds of game time.
  void advance(float dt);

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<Animation>& c);

 private:
  struct Clip {
    std::string name;
    float length = 1;
    std::optional<WrapMode> wrap;
    std::string line;
    float speed = 1;
    double time = 0;
    bool playing = false;
    float weight = 0;
    float fade_target = 0;
    float fade_rate = 0;  // weight per second; 0: no fade under way
  };
  const Clip* find(std::string_view name) const;
  Clip* find(std::string_view name);
  const Clip& require(std::string_view name) const;
  Clip& require(std::string_view name);
  WrapMode wrap_of(const Clip& c) const { return c.wrap ? *c.wrap : default_wrap_; }
  // Named apart from the start hook of the component, which an overload would hide.
  void start_clip(Clip& c);
  static void halt(Clip& c);
  bool warn_missing(std::string_view name) const;
  bool play_op(std::string name) { return play(name); }
  bool play_default_op() { return play(); }
  void stop_op() { stop(); }

  std::vector<Clip> clips_;
  WrapMode default_wrap_ = WrapMode::Once;
  std::string default_wrap_name_ = "once";
};

}  // namespace eng
