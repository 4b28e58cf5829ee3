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
inline constexpr Seam gun_selection_start_changed{{"GunSelection", "start_changed"}, "MainMenu.Back"};
inline constexpr Seam gun_selection_Guns{{"GunSelection", "Guns"}, "MainMenu.Back"};
inline constexpr Seam upgradation_MyFun{{"UpgradationOfGuns", "MyFun"}, "MainMenu.Back"};
inline constexpr Seam upgradation_butons_normal_color{{"UpgradationOfGuns", "butons_normal_color"}, "MainMenu.Back"};
inline constexpr Seam upgradation_k{{"UpgradationOfGuns", "k"}, "MainMenu.Back"};
inline constexpr Seam upgradation_l{{"UpgradationOfGuns", "l"}, "MainMenu.Back"};
inline constexpr Seam upgradation_m{{"UpgradationOfGuns", "m"}, "MainMenu.Back"};
inline constexpr Seam upgradation_n{{"UpgradationOfGuns", "n"}, "MainMenu.Back"};
inline constexpr Seam rotate_object{{"rotate_object", ""}, "MainMenu.Back (the gun models turning again)"};
inline constexpr Seam upgradation{{"UpgradationOfGuns", ""}, "MyLevelSelection.GoToUpgrade (the upgrade screen beside the list)"};
inline constexpr Seam upgradation_Guns{{"UpgradationOfGuns", "Guns"}, "MyLevelSelection.GoToUpgrade"};
inline constexpr Seam upgradation_ScopeOpen{{"UpgradationOfGuns", "ScopeOpen"}, "MyLevelSelection.GoToUpgrade"};
inline constexpr Seam upgradation_MagazineOpen{{"UpgradationOfGuns", "MagazineOpen"}, "MyLevelSelection.GoToUpgrade"};
inline constexpr Seam upgradation_MuzzleOpen{{"UpgradationOfGuns", "MuzzleOpen"}, "MyLevelSelection.GoToUpgrade"};
inline constexpr Seam upgradation_AmmoOpen{{"UpgradationOfGuns", "AmmoOpen"}, "MyLevelSelection.GoToUpgrade"};
inline constexpr Seam upgradation_Right{{"UpgradationOfGuns", "Right"}, "MyLevelSelection.GoToUpgrade"};
inline constexpr Seam enemy_PlayerDied{{"Enemy", "PlayerDied"}, "GamePlay.Handledamege"};
inline constexpr Seam civilian{{"Civilian", ""}, "PistolDamage.on_trigger_enter (the walker behind the collider)"};
inline constexpr Seam civilian_DamageTake{{"Civilian", "DamageTake"}, "PistolDamage.on_trigger_enter"};
inline constexpr Seam civilian_AlertEnemy{{"Civilian", "AlertEnemy"}, "PistolDamage.on_trigger_enter"};
inline constexpr Seam enemy_AlertEnemy{{"Enemy", "AlertEnemy"}, "DetectAndAlert, DetectAndAlert1, bullet_hit_alert"};
inline constexpr Seam gun_upgrade_temp{{"gun_upgrade", "temp"}, "follow_camera.follow_part"};

// All of the above, for the check that none of their classes is built yet.
inline constexpr const Seam* all[] = {&gun_selection_start_changed,
                                      &gun_selection_Guns,
                                      &upgradation_MyFun,
                                      &upgradation_butons_normal_color,
                                      &upgradation_k,
                                      &upgradation_l,
                                      &upgradation_m,
                                      &upgradation_n,
                                      &rotate_object,
                                      &upgradation,
                                      &upgradation_Guns,
                                      &upgradation_ScopeOpen,
                                      &upgradation_MagazineOpen,
                                      &upgradation_MuzzleOpen,
                                      &upgradation_AmmoOpen,
                                      &upgradation_Right,
                                      &enemy_PlayerDied,
                                      &civilian,
                                      &civilian_DamageTake,
                                      &civilian_AlertEnemy,
                                      &enemy_AlertEnemy,
                                      &gun_upgrade_temp};
// clang-format on

}  // namespace game::seams
