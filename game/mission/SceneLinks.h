// Reaching, by class name, the components of the mission scene that this part of the game calls
// but does not build (the briefing, the pause menu, the level triggers): their statics and fields
// through the engine's reflection. Every helper answers "not there" when the class, the static,
// the field or the component is missing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"

namespace game::links {

// The classes reached this way.
inline constexpr const char* kBriefing = "mission_briefing_script";
inline constexpr const char* kPause = "pause_game";
inline constexpr const char* kLevelAI = "LevelAIScript";
inline constexpr const char* kLevel17 = "Level17";

// The component that the static field `instance` of class `cls` names, or null.
eng::Component* static_instance(eng::App& app, std::string_view cls);
std::optional<eng::Value> static_value(eng::App& app, std::string_view cls, std::string_view field);
// A static bool of class `cls`; false when it is not there.
bool static_bool(eng::App& app, std::string_view cls, std::string_view field);

std::optional<eng::Value> field_value(const eng::Component* c, std::string_view field);
bool bool_field(const eng::Component* c, std::string_view field);
eng::GameObject* object_field(const eng::Component* c, std::string_view field);
// A list of numbers (ints or floats) as floats; empty when the field is not a list of numbers.
std::vector<float> number_list(const eng::Component* c, std::string_view field);

// The first component of class `cls` on `obj` or one of its parents.
eng::Component* find_in_parents(eng::GameObject* obj, std::string_view cls);

}  // namespace game::links
