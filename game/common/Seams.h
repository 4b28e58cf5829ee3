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
inline constexpr Seam enemy_PlayerDied{{"Enemy", "PlayerDied"}, "GamePlay.Handledamege"};
inline constexpr Seam civilian{{"Civilian", ""}, "PistolDamage.on_trigger_enter (the walker behind the collider)"};
inline constexpr Seam civilian_DamageTake{{"Civilian", "DamageTake"}, "PistolDamage.on_trigger_enter"};
inline constexpr Seam civilian_AlertEnemy{{"Civilian", "AlertEnemy"}, "PistolDamage.on_trigger_enter"};
inline constexpr Seam enemy_AlertEnemy{{"Enemy", "AlertEnemy"}, "DetectAndAlert, DetectAndAlert1, bullet_hit_alert"};

// All of the above, for the check that none of their classes is built yet.
inline constexpr const Seam* all[] = {
                                      &enemy_PlayerDied,
                                      &civilian,
                                      &civilian_DamageTake,
                                      &civilian_AlertEnemy,
                                      &enemy_AlertEnemy};
// clang-format on

}  // namespace game::seams
