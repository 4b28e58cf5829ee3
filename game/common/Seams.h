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
inline constexpr Seam splash_a{{"NewSplashScript", "a"}, "GameStat.fail_panel, GameStat.MyFun"};
inline constexpr Seam splash_b{{"NewSplashScript", "b"}, "GameStat.MyFun, GameStat.AdFunComplete"};
inline constexpr Seam level_selection_instance{{"MyLevelSelection", "instance"}, "AnimatedText.start"};
inline constexpr Seam level_selection_set_level_number{{"MyLevelSelection", "set_level_number"}, "AnimatedText.start"};
inline constexpr Seam main_menu_instance{{"MainMenu", "instance"}, "_ads_manager.on_focus (the free-coins panel)"};
inline constexpr Seam main_menu_free_coins_panel{{"MainMenu", "free_coins_panel"}, "_ads_manager.on_focus"};
inline constexpr Seam main_menu_isyoutube{{"MainMenu", "isyoutube"}, "_ads_manager.on_focus"};
inline constexpr Seam main_menu_isfacebook{{"MainMenu", "isfacebook"}, "_ads_manager.on_focus"};
inline constexpr Seam main_menu_ishare{{"MainMenu", "ishare"}, "_ads_manager.on_focus"};
inline constexpr Seam main_menu_InitilizeFreeCoinTimer{{"MainMenu", "InitilizeFreeCoinTimer"}, "_ads_manager.on_focus (lost)"};
inline constexpr Seam main_menu_FinalFreeCoinTimer{{"MainMenu", "FinalFreeCoinTimer"}, "_ads_manager.on_focus (regained)"};
inline constexpr Seam main_menu_OpenQuit{{"MainMenu", "OpenQuit"}, "EscapeButtonWork.update"};
inline constexpr Seam main_menu_Back{{"MainMenu", "Back"}, "EscapeButtonWork.update"};
inline constexpr Seam enemy_PlayerDied{{"Enemy", "PlayerDied"}, "GamePlay.Handledamege"};
inline constexpr Seam civilian{{"Civilian", ""}, "PistolDamage.on_trigger_enter (the walker behind the collider)"};
inline constexpr Seam civilian_DamageTake{{"Civilian", "DamageTake"}, "PistolDamage.on_trigger_enter"};
inline constexpr Seam civilian_AlertEnemy{{"Civilian", "AlertEnemy"}, "PistolDamage.on_trigger_enter"};
inline constexpr Seam level3_work_instance{{"Level3Work", "instance"}, "LevelAIScript.Level33"};
inline constexpr Seam level3_work_just_run{{"Level3Work", "just_run"}, "LevelAIScript.Level33"};
inline constexpr Seam level28_work_DoAnimation{{"Level28Work", "DoAnimation"}, "LevelAIScript.Level28"};
inline constexpr Seam gun_upgrade_temp{{"gun_upgrade", "temp"}, "follow_camera.follow_part"};
// clang-format on

// All of the above, for the check that none of their classes is built yet.
inline constexpr const Seam* all[] = {&splash_a,
                                      &splash_b,
                                      &level_selection_instance,
                                      &level_selection_set_level_number,
                                      &main_menu_OpenQuit,
                                      &main_menu_Back,
                                      &main_menu_instance,
                                      &main_menu_free_coins_panel,
                                      &main_menu_isyoutube,
                                      &main_menu_isfacebook,
                                      &main_menu_ishare,
                                      &main_menu_InitilizeFreeCoinTimer,
                                      &main_menu_FinalFreeCoinTimer,
                                      &enemy_PlayerDied,
                                      &civilian,
                                      &civilian_DamageTake,
                                      &civilian_AlertEnemy,
                                      &level3_work_instance,
                                      &level3_work_just_run,

                                      &level28_work_DoAnimation,

                                      &gun_upgrade_temp};

}  // namespace game::seams
