// What the game fixes per mission in code: the mission statement the menus and panels show, and
// the number of enemies whose death completes the mission.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game::missions {

inline constexpr int kCount = 49;

// The statement of each mission, by mission index 0 to 48, colour tags included.
const std::array<std::string_view, kCount>& statements();
// The statement of one mission; throws std::out_of_range naming the index outside 0 to 48.
std::string_view statement(int mission_index);
// The starting enemy count of a mission; empty where the scene keeps its own (missions 18, 19,
// 21 and 22) and for an index outside 0 to 48.
std::optional<int> enemy_count(int mission_index);

}  // namespace game::missions
