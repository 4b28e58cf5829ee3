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
inline constexpr Seam ads_manager_instance{{"_ads_manager", "_instance"}, "GameStat, pause_game (the ads manager)"};
inline constexpr Seam ads_manager_rewarded_comp_ad_check{{"_ads_manager", "rewarded_comp_ad_check"}, "GameStat.start, GameStat.NextButton"};
inline constexpr Seam ads_manager_Comp_ad{{"_ads_manager", "Comp_ad"}, "GameStat.NextButton, pause_game.restart_level"};
inline constexpr Seam ads_manager_show_rewarded{{"_ads_manager", "_show_rewarded"}, "GameStat.skip_level_by_reward_fun"};
inline constexpr Seam splash_a{{"NewSplashScript", "a"}, "GameStat.fail_panel, GameStat.MyFun"};
inline constexpr Seam splash_b{{"NewSplashScript", "b"}, "GameStat.MyFun, GameStat.AdFunComplete"};
inline constexpr Seam level_selection_instance{{"MyLevelSelection", "instance"}, "AnimatedText.start, UpgradationOfGuns.ConfirmBuyPart"};
inline constexpr Seam level_selection_set_level_number{{"MyLevelSelection", "set_level_number"}, "AnimatedText.start"};
inline constexpr Seam main_menu_OpenQuit{{"MainMenu", "OpenQuit"}, "EscapeButtonWork.update"};
inline constexpr Seam main_menu_Back{{"MainMenu", "Back"}, "EscapeButtonWork.update, UpgradationOfGuns.Equip"};
inline constexpr Seam main_menu_instance{{"MainMenu", "instance"}, "GunSelection.Equip"};
inline constexpr Seam main_menu_promo_ban_fun_show{{"MainMenu", "promo_ban_fun_show"}, "GunSelection.Equip"};
inline constexpr Seam main_menu_banner_ads_object{{"MainMenu", "banner_ads_object"}, "GunSelection.Equip"};
inline constexpr Seam main_menu_BackString{{"MainMenu", "BackString"}, "GunSelection.Equip, UpgradationOfGuns.UpgradeButtonWork"};
inline constexpr Seam level_selection_ScrollBarOfLevels{{"MyLevelSelection", "ScrollBarOfLevels"}, "GunSelection.SetScrollBar"};
inline constexpr Seam level_selection_HighlightedScope{{"MyLevelSelection", "HighlightedScope"}, "UpgradationOfGuns.ConfirmBuyPart"};
inline constexpr Seam level_selection_HighlightedMuzzle{{"MyLevelSelection", "HighlightedMuzzle"}, "UpgradationOfGuns.ConfirmBuyPart"};
inline constexpr Seam level_selection_HighlightedMagazine{{"MyLevelSelection", "HighlightedMagazine"}, "UpgradationOfGuns.ConfirmBuyPart"};
inline constexpr Seam level_selection_HighlightedAmmo{{"MyLevelSelection", "HighlightedAmmo"}, "UpgradationOfGuns.ConfirmBuyPart"};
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
inline constexpr const Seam* all[] = {&ads_manager_instance,
                                      &ads_manager_rewarded_comp_ad_check,
                                      &ads_manager_Comp_ad,
                                      &ads_manager_show_rewarded,
                                      &splash_a,
                                      &splash_b,
                                      &level_selection_instance,
                                      &level_selection_set_level_number,
                                      &main_menu_OpenQuit,
                                      &main_menu_Back,
                                      &main_menu_instance,
                                      &main_menu_promo_ban_fun_show,
                                      &main_menu_banner_ads_object,
                                      &main_menu_BackString,
                                      &level_selection_ScrollBarOfLevels,
                                      &level_selection_HighlightedScope,
                                      &level_selection_HighlightedMuzzle,
                                      &level_selection_HighlightedMagazine,
                                      &level_selection_HighlightedAmmo,
                                      &enemy_PlayerDied,
                                      &civilian,
                                      &civilian_DamageTake,
                                      &civilian_AlertEnemy,
                                      &level3_work_instance,
                                      &level3_work_just_run,

                                      &level28_work_DoAnimation,

                                      &gun_upgrade_temp};

}  // namespace game::seams
