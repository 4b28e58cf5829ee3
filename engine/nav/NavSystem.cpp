/*
 * Keeps the list of agents and steps those still enabled once per update(). Agents add and remove
 * themselves as they are enabled and disabled, and during their step they call back into plan()
 * and ground_height(). Without a planner a path is the target alone; without a ground function
 * there is no height to apply.
 */
#include "engine/nav/NavSystem.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/StepFaults.h"

namespace eng {

std::vector<Vec3> NavSystem::plan(Vec3 from, Vec3 to) const {
  if (planner_) return planner_(from, to);
  return {to};
}

std::optional<float> NavSystem::ground_height(Vec3 at) const {
  if (!ground_) return std::nullopt;
  return ground_(at);
}

void NavSystem::add(NavAgent& agent) {
  Ref<NavAgent> r(&agent);
  if (std::find(agents_.begin(), agents_.end(), r) == agents_.end()) agents_.push_back(r);
}

void NavSystem::remove(NavAgent& agent) { std::erase(agents_, Ref<NavAgent>(&agent)); }

std::vector<NavAgent*> NavSystem::agents() const {
  std::vector<NavAgent*> out;
  for (const auto& r : agents_)
    if (NavAgent* a = r.get()) out.push_back(a);
  return out;
}

void NavSystem::update() {
  const float dt = app_.clock().delta;
  // An agent switched on during this step moves from the next frame; one switched off stops now.
  std::vector<Ref<NavAgent>> batch = agents_;
  StepFaults faults;
  for (const auto& r : batch) {
    NavAgent* a = r.get();
    if (!a || !a->is_active_and_enabled()) continue;
    faults.run(*a, "navigation", [&] { a->step(dt, *this); });
  }
  // Left until the loop is over, so this disabling does not happen between two agents' steps.
  faults.disable_all(app_);
  std::erase_if(agents_, [](const Ref<NavAgent>& r) { return !r; });
}

}  // namespace eng
