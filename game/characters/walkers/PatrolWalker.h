// What the self-driven walkers of the older stages share: a loop of waypoints walked on the
// navigation agent, a 3 s pause at each (the waypoints carry "WalkPoint" trigger volumes), and the
// animation flags that go with it. The guards and the civilians build on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class AudioSource;
class Collider;
class NavAgent;
}  // namespace eng

namespace game {

class PatrolWalker : public eng::Component {
 public:
  static constexpr float kWaypointPause = 3;

  eng::Ref<eng::Animator> EnemyAnim;  // taken from its own object before the first frame
  std::vector<eng::Ref<eng::GameObject>> WalkingPoint;
  eng::Ref<eng::NavAgent> naveagent;  // taken from its own object at creation
  int currentwalkpoint = 0;
  eng::Ref<eng::GameObject> Player_;  // the chase target, found at creation
  bool FollowPlayer = false;
  std::string EnemyDie;
  std::string Shoot;

  void on_create() override;
  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  // The pause at a waypoint: stand 3 s, then walk on to the next one of the loop.
  eng::Sequence StopAndMOveToNextPoint();
  // The player has fallen: the walker stops chasing and stands idle where it is.
  void PlayerDied();

  static void describe(eng::ClassBuilder<PatrolWalker>& c);

 protected:
  // The tag of the object `Player_` is set to.
  virtual std::string_view chase_tag() const;
  void set_flag(std::string_view flag, bool on);
  bool in_state(std::string_view state) const;
  void set_agent_enabled(bool on);
  void set_agent_speed(float speed);
  void walk_to(const eng::GameObject* where);
  void walk_to_current_point();
  void play_sound(const std::string& clip, float volume);
  void start_pause();
  // Turns about the vertical only (a person turning to someone does not lean back).
  void face(const eng::GameObject* target);
};

}  // namespace game
