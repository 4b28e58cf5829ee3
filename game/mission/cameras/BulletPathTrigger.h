// What the trigger volumes along the bullet camera's flight path share: the bystanders they hold
// and the turn-and-run they give them when the bullet passes.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Animator;
class NavAgent;
}  // namespace eng

namespace game {

class BulletPathTrigger : public eng::Component {
 public:
  static constexpr const char* kTalk = "talk";
  static constexpr const char* kTurnRun = "turn_run_0";

  eng::Ref<eng::Animator> anim1;
  eng::Ref<eng::Animator> anim2;
  eng::Ref<eng::Animator> anim3;

  void on_trigger_enter(eng::Collider& other) override;

 protected:
  // Describes the first `count` bystanders of a derived class (its .cpp includes the animator).
  template <class T>
  static void describe_bystanders(eng::ClassBuilder<T>& c, int count) {
    using Member = eng::Ref<eng::Animator> T::*;
    c.field("anim1", static_cast<Member>(&T::anim1)).field("anim2", static_cast<Member>(&T::anim2));
    if (count > 2) c.field("anim3", static_cast<Member>(&T::anim3));
  }
  // The bullet camera's bullet has entered the volume.
  virtual void bullet_passed() = 0;
  static void talk(const eng::Ref<eng::Animator>& anim);
  static void turn_and_run(const eng::Ref<eng::Animator>& anim);
  // The navigation agent that moves the bystander of `anim`.
  static eng::NavAgent* agent_of(const eng::Ref<eng::Animator>& anim);
  static void set_agent_speed(const eng::Ref<eng::Animator>& anim, float speed);
  static void set_agent_enabled(const eng::Ref<eng::Animator>& anim, bool on);
};

}  // namespace game
