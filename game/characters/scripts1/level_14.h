// The sack carrier at the car: each time he arrives with a sack it goes into the car, three in
// all; on his fourth arrival he gets in himself and the car drives off along its own forward axis
// with its wheels spinning.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Animator;
class Rigidbody;
}  // namespace eng

namespace game {

class level_14 : public eng::Component {
 public:
  static constexpr int kSacks = 3;
  static constexpr float kCarSpeed = 10.0f;     // units per second
  static constexpr float kWheelSpin = 1000.0f;  // degrees per second

  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::GameObject> Civilian;            // the carrier
  eng::Ref<eng::GameObject> car_civilian;        // the carrier seated in the car
  eng::Ref<eng::GameObject> Sack;                // the sack he carries
  std::vector<eng::Ref<eng::GameObject>> sacks;  // the sacks in the car
  eng::Ref<eng::GameObject> car;
  eng::Ref<eng::GameObject> FL, FR, RL, RR;
  eng::Ref<eng::Rigidbody> rb;
  int count = 0;
  int count1 = 0;
  int force = 1110;    // not read
  bool check = false;  // the car drives off

  void start() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<level_14>& c);
};

}  // namespace game
