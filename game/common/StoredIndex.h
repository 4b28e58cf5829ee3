#pragma once

// Reads of the saved values that index the game's tables: the mission index, the equipped gun and
// the part levels of the hunting rifle. The store can hold anything (an older build, a hand-edited
// file, `sniper prefs set`), so a value outside its table's range reads as the default instead and
// is logged once per App, key and value.

#include <string_view>

namespace eng {
class App;
}

namespace stored {

inline constexpr int kMissions = 49;   // mission indices 0 to 48
inline constexpr int kGuns = 7;        // gun indices 0 to 6
inline constexpr int kPartLevels = 4;  // part levels 0 (stock) to 3

// The int under `key` when it lies in [0, count), otherwise `def` (logged once).
int index(eng::App& app, std::string_view key, int count, int def = 0);

// "level_num" or "level_num1" as a mission index.
int mission(eng::App& app, std::string_view key);
// "gun" as a gun index.
int gun(eng::App& app);
// "GunScope1", "GunMuzzle1", "GunMagazine1" or "GunAmmo1" as a part level.
int part_level(eng::App& app, std::string_view key);

}  // namespace stored
