// Plans and moves every enabled navigation agent of an App once per frame, after the updates.
// Paths are straight lines over the ground unless a planner is set; heights stay as they are
// unless a ground function is set.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace eng {

class App;

class NavAgent;

class NavSystem : public System {
 public:
  // Corners from `from` to `to`, the last one being where the agent ends; empty when unreachable.
  using Planner = std::function<std::vector<Vec3>(Vec3 from, Vec3 to)>;
  // Height of the ground under a point, or nothing where there is no ground.
  using Ground = std::function<std::optional<float>(Vec3 at)>;

  explicit NavSystem(App& app) : app_(app) {}

  void update() override;

  void set_planner(Planner planner) { planner_ = std::move(planner); }
  void set_ground(Ground ground) { ground_ = std::move(ground); }
  std::vector<Vec3> plan(Vec3 from, Vec3 to) const;
  std::optional<float> ground_height(Vec3 at) const;

  void add(NavAgent& agent);
  void remove(NavAgent& agent);
  // The agents currently stepped, in the order they were enabled.
  std::vector<NavAgent*> agents() const;

 private:
  App& app_;
  Planner planner_;
  Ground ground_;
  std::vector<Ref<NavAgent>> agents_;
};

}  // namespace eng
