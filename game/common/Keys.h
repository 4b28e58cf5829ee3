#pragma once

// Names of everything the game keeps in the preferences store, and the builders of the keys it
// forms at run time. Keys are case-sensitive: `gun` and `Gun2`, `headshot` and `head_shot_score`
// are different keys. Every reader passes the plain default (0, 0.0 or ""), so none is listed here.

#include <array>
#include <string>
#include <string_view>

namespace keys {

// Mission progress and selection.
inline constexpr std::string_view level_num = "level_num";
inline constexpr std::string_view level_num1 = "level_num1";
inline constexpr std::string_view level_complete = "level_complete";
inline constexpr std::string_view user = "user";
inline constexpr std::string_view level_failed_complete = "level_failed_complete";
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view MissionCheck = "MissionCheck";
inline constexpr std::string_view level_complete1 = "level_complete1";
inline constexpr std::string_view level_selection = "level_selection";
inline constexpr std::string_view level_name = "level_name";
inline constexpr std::string_view mode = "mode";
inline constexpr std::string_view car = "car";

// The values of the result handshake in `level_failed_complete`.
inline constexpr std::string_view level_failed_complete_null = "null";
inline constexpr std::string_view level_failed_complete_complete = "complete";
inline constexpr std::string_view level_failed_complete_failed = "failed";

// String flags hold this text when set.
inline constexpr std::string_view flag_true = "true";

// Currency, guns and parts.
inline constexpr std::string_view coins = "coins";
inline constexpr std::string_view gun = "gun";
inline constexpr std::string_view Gun2 = "Gun2";
inline constexpr std::string_view Gun3 = "Gun3";
inline constexpr std::string_view Gun4 = "Gun4";
inline constexpr std::string_view Gun5 = "Gun5";
inline constexpr std::string_view Gun6 = "Gun6";
inline constexpr std::string_view Gun7 = "Gun7";
inline constexpr std::string_view GunScope1 = "GunScope1";
inline constexpr std::string_view GunMuzzle1 = "GunMuzzle1";
inline constexpr std::string_view GunMagazine1 = "GunMagazine1";
inline constexpr std::string_view GunAmmo1 = "GunAmmo1";
inline constexpr std::string_view Scope_purchased = "Scope_purchased";
inline constexpr std::string_view Muzzle_purchased = "Muzzle_purchased";
inline constexpr std::string_view Magazine_purchased = "Magazine_purchased";
inline constexpr std::string_view Ammo_purchased = "Ammo_purchased";

// Ammunition handed to the mission scene.
inline constexpr std::string_view NumOfBullets = "NumOfBullets";
inline constexpr std::string_view bullet_count = "bullet_count";
inline constexpr std::string_view ammo = "ammo";
inline constexpr std::string_view ammo_pack = "ammo_pack";

// Score and result.
inline constexpr std::string_view total_score = "total_score";
inline constexpr std::string_view head_shot_score = "head_shot_score";
inline constexpr std::string_view body_shot_score = "body_shot_score";
inline constexpr std::string_view person = "person";
inline constexpr std::string_view headshot = "headshot";
inline constexpr std::string_view bodyshot = "bodyshot";
inline constexpr std::string_view Total = "Total";
inline constexpr std::string_view failed_counter = "failed_counter";
inline constexpr std::string_view try_counter = "try_counter";
inline constexpr std::string_view rate_us = "rate_us";
inline constexpr std::string_view FirstRate = "FirstRate";

// Tutorials and first-run flags.
inline constexpr std::string_view Tutorial_lvl1 = "Tutorial_lvl1";
inline constexpr std::string_view Tutorial_lvl2 = "Tutorial_lvl2";
inline constexpr std::string_view Tutorial_lvl3 = "Tutorial_lvl3";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view Upgrade_Tutorial = "Upgrade_Tutorial";
inline constexpr std::string_view user_first_time = "user_first_time";
inline constexpr std::string_view gif = "gif";
inline constexpr std::string_view sounds_firsttime = "sounds_firsttime";
inline constexpr std::string_view ad_lvlsec_val = "ad_lvlsec_val";

// Settings and free-coin offers.
inline constexpr std::string_view music = "music";
inline constexpr std::string_view sound = "sound";
inline constexpr std::string_view TimeNow = "TimeNow";
inline constexpr std::string_view youtubeClicked = "youtubeClicked";
inline constexpr std::string_view FacebookClicked = "FacebookClicked";
inline constexpr std::string_view SHARECLICKED = "SHARECLICKED";
inline constexpr std::string_view HaveClickHaoPing = "HaveClickHaoPing";

// The words the older workshop builds its per-gun keys from: `part` in lower case for part
// levels and purchases, `Part` capitalised for bought flags, `Stat` for the stat bars.
inline constexpr std::array<std::string_view, 4> part_names = {"scope", "muzzle", "magazine", "ammo"};
inline constexpr std::array<std::string_view, 4> Part_names = {"Scope", "Muzzle", "Magazine", "Ammo"};
inline constexpr std::array<std::string_view, 4> Stat_names = {"Damage", "Range", "Zoom", "Stability"};

// Keys formed at run time. The builders taking a part or stat word throw std::invalid_argument
// for a word outside the lists above, since a misspelt key would silently read 0 forever.

// "VideoCoin" + n: videos watched toward free-coin offer n (1 to 3).
std::string VideoCoin(int n);
// The failed mission's index in decimal, no prefix ("0" to "48").
std::string mission_index(int level);
// "gun_purchase_" + g and "Gun_money_" + g of the older upgrade screen.
std::string gun_purchase_(int g);
std::string Gun_money_(int g);
// "gun_" + part + "_purchase" + g, e.g. gun_scope_purchase0.
std::string gun_part_purchase(std::string_view part, int g);
// "gun_" + part + "_" + g, e.g. gun_muzzle_2.
std::string gun_part_(std::string_view part, int g);
// "gun_scope_" + g + i with both numbers run together, e.g. gun_scope_02.
std::string gun_scope_child(int g, int i);
// "gun_" + g + "_" + Part + "_" + k, e.g. gun_2_Muzzle_1 (string flag, "true" once bought).
std::string gun_part_bought(int g, std::string_view Part, int k);
// "gun_" + g + "_" + part, e.g. gun_1_scope (equipped part level).
std::string gun_part_level(int g, std::string_view part);
// "gun_" + g + "_" + Stat, e.g. gun_2_Zoom (stat bar, float).
std::string gun_stat(int g, std::string_view Stat);
// Ownership flag of the gun with index 1 to 6, named by its 1-based number: "Gun2" to "Gun7".
// The hunting rifle (index 0) has none, so 0 throws std::out_of_range like any index past 6.
std::string GunOwned(int gun_index);

}  // namespace keys
