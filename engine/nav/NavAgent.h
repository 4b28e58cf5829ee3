// A character or vehicle that walks to a destination over the ground. The NavSystem plans its path
// and moves it once per frame, after the updates, so every component reads positions of one moment.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class NavSystem;

class NavAgent : public Component {
 public:
  float speed = 3.5f;              // top speed, units per second
  float acceleration = 8.0f;       // units per second²; 0 or less changes speed at once
  float angular_speed = 120.0f;    // degrees per second while turning toward the travel direction
  float stopping_distance = 0.0f;  // stands still this far short of the destination
  bool auto_braking = true;        // slows down so it stops at the destination instead of passing it
  bool update_rotation = true;     // turns the object toward its travel direction
  float base_offset = 0.0f;        // height of the object's origin above the ground (ground function only)

  // Asks for a path to `target`; it is planned at the next navigation step (path_pending until then).
  // Ignored, returning false, while the agent is disabled or its object inactive.
  bool set_destination(Vec3 target);
  Vec3 destination() const { return destination_; }
  bool path_pending() const { return pending_; }
  bool has_path() const { return has_path_; }
  // Distance left along the path over the ground; 0 without a path; the previous value while pending.
  float remaining_distance() const { return remaining_; }
  Vec3 velocity() const { return velocity_; }
  // The planned corners still ahead, the destination last.
  const std::vector<Vec3>& path_corners() const { return corners_; }

  bool is_stopped() const { return stopped_; }
  // A stopped agent brakes and stands on its path until resumed.
  void set_is_stopped(bool on) { stopped_ = on; }
  void stop() { stopped_ = true; }
  void resume() { stopped_ = false; }
  // Drops the path (and a pending request); the agent brakes where it is.
  void reset_path();
  // Moves the object to `pos` at once; the path and the speed are dropped.
  void warp(Vec3 pos);

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<NavAgent>& c);

 private:
  friend class NavSystem;
  // One navigation step of `dt` seconds: plans a pending path, then moves and turns.
  void step(float dt, NavSystem& nav);
  void move(float dt, NavSystem& nav);
  float path_length_from(Vec3 pos) const;
  void drop_path();

  Vec3 destination_;
  Vec3 velocity_;
  float current_speed_ = 0;
  float remaining_ = 0;
  std::vector<Vec3> corners_;
  bool pending_ = false;
  bool has_path_ = false;
  bool stopped_ = false;
};

}  // namespace eng
