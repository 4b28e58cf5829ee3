// Small steps the workshop missions' watchers and scripts take on their people: the animation
// controller on the person or below, the navigation agent switched on or off. Each does nothing
// when the person or the part is missing.
#pragma once

#include <string_view>

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

eng::Animator* animator_of(eng::GameObject* person);
// Sets the controller's flag (true).
void set_flag(eng::GameObject* person, std::string_view flag);
void fire_trigger(eng::GameObject* person, std::string_view trigger);
void set_agent(eng::GameObject* person, bool on);

}  // namespace game
