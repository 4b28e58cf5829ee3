// Evaluates every switched-on animation controller and advances every clip animation of an App
// once per frame, after the updates, on the game clock.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace eng {

class App;

class Animator;
class Animation;

class AnimSystem : public System {
 public:
  explicit AnimSystem(App& app) : app_(app) {}

  void update() override;

  void add(Animator& a);
  void remove(Animator& a);
  void add(Animation& a);
  void remove(Animation& a);

 private:
  App& app_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
};

}  // namespace eng
