// Every place where the game reaches, by name, a class it does not build yet: one line each, with the
// class, the member and who calls it. Whoever builds one of these classes calls it through its type
// from those callers and removes its line here (the seam test then checks the rest are still unbuilt).
#pragma once

#include <string_view>

#include "game/common/ByName.h"

namespace game::seams {

struct Seam : by_name::Member {
  std::string_view callers;
};

// clang-format off
inline constexpr Seam gun_upgrade_temp{{"gun_upgrade", "temp"}, "follow_camera.follow_part"};

// All of the above, for the check that none of their classes is built yet.
inline constexpr const Seam* all[] = {
                                      &gun_upgrade_temp};
// clang-format on

}  // namespace game::seams
