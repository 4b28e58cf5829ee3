/*
 * Keeps a table of named clips and moves a time and a blend weight through each one that plays; no
 * pose is computed here. The play, cross_fade and stop calls only set a clip's state, and advance,
 * called by the AnimSystem while the component is enabled, turns that state into motion. Playing
 * an unknown name warns and returns false, while reading or setting a clip's state throws. Names
 * are unique in the table, which find relies on.
 */
#include "engine/anim/Animation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/anim/AnimSystem.h"
#include "engine/core/App.h"
#include "engine/core/FloatChars.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

std::optional<WrapMode> wrap_from(std::string_view s) {
  if (s == "once") return WrapMode::Once;
  if (s == "loop") return WrapMode::Loop;
  if (s == "clamp") return WrapMode::Clamp;
  if (s == "ping_pong") return WrapMode::PingPong;
  return std::nullopt;
}

const char* wrap_name(WrapMode w) {
  switch (w) {
    case WrapMode::Once:
      return "once";
    case WrapMode::Loop:
      return "loop";
    case WrapMode::Clamp:
      return "clamp";
    case WrapMode::PingPong:
      return "ping_pong";
  }
  return "once";
}

}  // namespace

// ---- the clip table ----

const Animation::Clip* Animation::find(std::string_view name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

Animation::Clip* Animation::find(std::string_view name) {
  for (auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

const Animation::Clip& Animation::require(std::string_view name) const {
  if (const Clip* c = find(name)) return *c;
  throw std::invalid_argument("Animation on \"" + game_object().path() + "\" has no clip \"" +
                              std::string(name) + "\"");
}

Animation::Clip& Animation::require(std::string_view name) {
  return const_cast<Clip&>(static_cast<const Animation*>(this)->require(name));
}

bool Animation::warn_missing(std::string_view name) const {
  log().warning("Animation on \"" + game_object().path() + "\" has no clip \"" + std::string(name) +
                "\" to play");
  return false;
}

// Replacing a clip of the same name changes its length, wrap and text but leaves time, weight and
// fade alone, so a playing clip goes on. The stored line prints the length with six decimals:
// Reload at 2.5 with once reads back as "Reload, 2.500000, once".
void Animation::add_clip(std::string name, float length, std::optional<WrapMode> wrap) {
  if (name.empty()) throw std::invalid_argument("a clip needs a name");
  // Negating the comparison also rejects NaN, which is not above 0 either. The positive length is
  // what lets normalized_time divide by it and advance use it in fmod.
  if (!(length > 0) || !std::isfinite(length))
    throw std::invalid_argument("clip \"" + name + "\" needs a length above 0 seconds");
  std::string line =
      name + ", " + std::to_string(length) + (wrap ? std::string(", ") + wrap_name(*wrap) : "");
  if (Clip* c = find(name)) {
    c->length = length;
    c->wrap = wrap;
    c->line = std::move(line);
    return;
  }
  Clip c;
  c.name = std::move(name);
  c.length = length;
  c.wrap = wrap;
  c.line = std::move(line);
  clips_.push_back(std::move(c));
}

// Builds the whole table aside and moves it in last, so a throw on any line leaves the clips in
// use untouched. A clip missing from the new lines is dropped even while it plays.
void Animation::set_clips(const std::vector<std::string>& lines) {
  std::vector<Clip> parsed;
  for (const auto& raw : lines) {
    std::string_view line = trim(raw);
    auto bad = [&](const std::string& what) {
      return std::invalid_argument("clip \"" + std::string(line) + "\": " + what);
    };
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (true) {
      size_t comma = line.find(',', pos);
      parts.push_back(trim(line.substr(pos, comma == std::string_view::npos ? comma : comma - pos)));
      if (comma == std::string_view::npos) break;
      pos = comma + 1;
    }
    if (parts.size() < 2 || parts.size() > 3)
      throw bad("expected \"name, length[, once|loop|clamp|ping_pong]\"");
    Clip c;
    c.name = std::string(parts[0]);
    if (c.name.empty()) throw bad("no name");
    auto [end, ec] = float_from_chars(parts[1].data(), parts[1].data() + parts[1].size(), c.length);
    if (ec != std::errc() || end != parts[1].data() + parts[1].size() || !(c.length > 0) ||
        !std::isfinite(c.length))
      throw bad("the length \"" + std::string(parts[1]) + "\" is not a number of seconds above 0");
    if (parts.size() == 3) {
      c.wrap = wrap_from(parts[2]);
      if (!c.wrap)
        throw bad("unknown wrap mode \"" + std::string(parts[2]) +
                  "\", expected once, loop, clamp or ping_pong");
    }
    for (const auto& p : parsed)
      if (p.name == c.name) throw bad("a second clip named \"" + c.name + "\"");
    c.line = std::string(line);
    // A clip that stays keeps playing where it was.
    if (const Clip* old = find(c.name)) {
      c.speed = old->speed;
      // A shorter clip pulls the time back to its end: time 2.0 with a new length of 1.5 becomes
      // 1.5.
      c.time = std::min<double>(old->time, c.length);
      c.playing = old->playing;
      c.weight = old->weight;
      c.fade_target = old->fade_target;
      c.fade_rate = old->fade_rate;
    }
    parsed.push_back(std::move(c));
  }
  clips_ = std::move(parsed);
}

std::vector<std::string> Animation::clips() const {
  std::vector<std::string> out;
  for (const auto& c : clips_) out.push_back(c.line);
  return out;
}

std::vector<std::string> Animation::clip_names() const {
  std::vector<std::string> out;
  for (const auto& c : clips_) out.push_back(c.name);
  return out;
}

// Mode and name change together, and only after the name is recognised. Clips without their own
// mode follow the new one from the next advance, since wrap_of looks it up on each call.
void Animation::set_default_wrap(const std::string& name) {
  auto w = wrap_from(name);
  if (!w)
    throw std::invalid_argument("unknown wrap mode \"" + name +
                                "\", expected once, loop, clamp or ping_pong");
  default_wrap_ = *w;
  default_wrap_name_ = name;
}

// ---- playing ----

void Animation::start_clip(Clip& c) {
  if (c.playing) return;
  c.playing = true;
  // A clip played backwards starts from its end.
  c.time = c.speed < 0 ? c.length : 0;
}

// Returns the clip to its unplayed state but keeps its speed, so a later play without a speed
// reuses it.
void Animation::halt(Clip& c) {
  c.playing = false;
  c.time = 0;
  c.weight = 0;
  c.fade_target = 0;
  c.fade_rate = 0;
}

bool Animation::play(std::string_view name) {
  Clip* target = find(name);
  if (!target) return warn_missing(name);
  for (auto& c : clips_)
    if (&c != target) halt(c);
  start_clip(*target);
  target->weight = 1;
  target->fade_target = 1;
  target->fade_rate = 0;
  return true;
}

bool Animation::play(std::string_view name, float speed) {
  Clip* target = find(name);
  if (!target) return warn_missing(name);
  // Set before play, because start_clip picks the starting end from the sign of the speed.
  target->speed = speed;
  return play(name);
}

bool Animation::play() { return play(clip); }

bool Animation::cross_fade(std::string_view name, float fade_seconds) {
  // A zero, negative or NaN fade time becomes a plain play, which also keeps the rate from
  // dividing by zero.
  if (!(fade_seconds > 0)) return play(name);
  Clip* target = find(name);
  if (!target) return warn_missing(name);
  // The rate is weight per second: a 0.5 s fade gives 2, so a clip at weight 0.5 fades out in 0.25
  // s.
  const float rate = 1.0f / fade_seconds;
  for (auto& c : clips_) {
    if (&c == target) continue;
    if (!c.playing) continue;
    c.fade_target = 0;
    c.fade_rate = rate;
  }
  // A target still playing, perhaps fading out itself, keeps its time and weight and climbs from
  // there; only a stopped one starts at weight 0.
  if (!target->playing) {
    start_clip(*target);
    target->weight = 0;
  }
  target->fade_target = 1;
  target->fade_rate = rate;
  return true;
}

void Animation::stop() {
  for (auto& c : clips_) halt(c);
}

void Animation::stop(std::string_view name) {
  if (Clip* c = find(name)) halt(*c);
}

void Animation::rewind(std::string_view name) { require(name).time = 0; }

bool Animation::is_playing() const {
  for (const auto& c : clips_)
    if (c.playing) return true;
  return false;
}

bool Animation::is_playing(std::string_view name) const {
  const Clip* c = find(name);
  return c && c->playing;
}

// ---- clip state ----

float Animation::length(std::string_view name) const { return require(name).length; }

float Animation::normalized_time(std::string_view name) const {
  const Clip& c = require(name);
  double t = c.time / c.length;
  // PingPong time runs over twice the length, so the way back is folded: length 2 and time 3 give
  // 1.5, read as 0.5.
  if (wrap_of(c) == WrapMode::PingPong && t > 1) t = 2 - t;
  return static_cast<float>(t);
}

void Animation::set_normalized_time(std::string_view name, float t) {
  Clip& c = require(name);
  c.time = static_cast<double>(t) * c.length;
}

float Animation::clip_time(std::string_view name) const { return static_cast<float>(require(name).time); }

void Animation::set_clip_time(std::string_view name, float seconds) { require(name).time = seconds; }

float Animation::speed(std::string_view name) const { return require(name).speed; }

void Animation::set_speed(std::string_view name, float speed) { require(name).speed = speed; }

float Animation::weight(std::string_view name) const { return require(name).weight; }

WrapMode Animation::wrap_mode(std::string_view name) const { return wrap_of(require(name)); }

void Animation::advance(float dt) {
  for (auto& c : clips_) {
    if (!c.playing) continue;
    c.time += static_cast<double>(dt) * c.speed;
    const double len = c.length;
    switch (wrap_of(c)) {
      case WrapMode::Once:
        // The sign of the speed decides which end counts, so at speed 0 the clip never finishes by
        // itself. Unlike halt, ending keeps the time, so normalized_time still reports the end.
        if ((c.speed > 0 && c.time >= len) || (c.speed < 0 && c.time <= 0)) {
          // The end pose is held at normalised time 1 (or 0 when played backwards) until played again.
          c.time = c.speed > 0 ? len : 0;
          c.playing = false;
          c.weight = 0;
          c.fade_rate = 0;
          continue;
        }
        break;
      case WrapMode::Clamp:
        c.time = std::clamp(c.time, 0.0, len);
        break;
      case WrapMode::Loop:
        // fmod keeps the sign of the time, so backward play needs the shift below: length 2 and
        // time -0.5 become 1.5.
        c.time = std::fmod(c.time, len);
        if (c.time < 0) c.time += len;
        break;
      case WrapMode::PingPong:
        c.time = std::fmod(c.time, 2 * len);
        if (c.time < 0) c.time += 2 * len;
        break;
    }
    // Fades run on game time, unscaled by the clip's speed. The equality below needs move_towards
    // to land exactly on the target; a finished fade-out then halts the clip and resets its time.
    if (c.fade_rate > 0) {
      c.weight = move_towards(c.weight, c.fade_target, c.fade_rate * dt);
      if (c.weight == c.fade_target) {
        c.fade_rate = 0;
        if (c.fade_target == 0) halt(c);
      }
    }
  }
}

void Animation::on_enable() {
  app().system<AnimSystem>().add(*this);
  // has_clip is tested first so that a default name absent from the table raises no warning here.
  // Disabling does not halt clips, so a default clip that was still playing resumes where it was.
  if (play_automatically && !clip.empty() && has_clip(clip)) play();
}

void Animation::on_disable() {
  if (AnimSystem* sys = app().find_system<AnimSystem>()) sys->remove(*this);
}

void Animation::describe(ClassBuilder<Animation>& c) {
  c.field("clip", &Animation::clip)
      .field("play_automatically", &Animation::play_automatically)
      .field("animate_off_screen", &Animation::animate_off_screen)
      .property("clips", &Animation::clips, &Animation::set_clips)
      .property("wrap_mode", &Animation::default_wrap, &Animation::set_default_wrap)
      .op("play", &Animation::play_op)
      .op("play_default", &Animation::play_default_op)
      .op("stop", &Animation::stop_op);
}

}  // namespace eng
