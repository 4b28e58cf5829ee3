// What moves a visual beyond its object's own pose: the limbs of a person swing as its animator's
// state says (idle, walk, run, panic, shoot, talk; a dying person falls over backwards), wheels
// roll with the distance their car covers and rotors spin. Body parts are named by Visual.part:
// "head", "torso", "arm_l", "arm_r", "leg_l", "leg_r" (also "neck"). A hand, shoe, hair, hat or
// the shoulders ("hand_*", "foot_*", "shoe_*", "hair", "hat", "torso_shoulders") turn with their
// limb about their own object's origin, where that limb's joint stands; what a person holds
// ("gun", "pistol", "briefcase", "phone") goes with the right hand and keeps its heading; "wheel*"
// rolls, "rotor*" / "propeller*" spins, each about the visual's thinnest side. A piece with no part
// of its own on a child of a body part (a wound on the head) goes where that part's pose takes it.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Visual;
}  // namespace eng

namespace app {

class BodyPoser {
 public:
  enum class Motion { Idle, Walk, Run, Panic, Shoot, Talk, Die };
  enum class Limb { None, Head, Torso, ArmLeft, ArmRight, LegLeft, LegRight, Held };

  // The motion an animator state stands for, from words in its name ("Run", "walk_fast",
  // "nervous", "Fire" ...); anything unknown stands still.
  static Motion motion_for_state(std::string_view state);
  static Limb limb_for_part(std::string_view part);
  // Degrees about the person's right axis (the engine's sense: positive tips the top forward, a
  // hanging limb backward) of `limb` `t` seconds into a looping `motion`.
  static float limb_angle(Motion motion, Limb limb, float t);
  // Degrees a dying person has tipped over backwards after `seconds` in the state.
  static float fall_angle(float seconds);

  // The visual's object space to world with its pose this frame (the visual's offset and size
  // come after). `frame` tells frames apart for rolling wheels.
  eng::Mat4 object_matrix(const eng::Visual& visual, float game_time, int64_t frame);
  // An object's space to world with the pose of the body part it hangs on (its parent's visual),
  // or its own world matrix when its parent is no body part: where a wound, or the blood an effect
  // on it sprays, is this frame.
  eng::Mat4 attached_matrix(const eng::GameObject& object, float game_time, int64_t frame);
  // Forgets wheels that were not drawn for a while.
  void forget_unseen(int64_t frame);

 private:
  struct Roll {
    eng::Vec3 last;
    float degrees = 0;
    int64_t frame = -1;
  };
  std::unordered_map<uint64_t, Roll> rolls_;
};

}  // namespace app
