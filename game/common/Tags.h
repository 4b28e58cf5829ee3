#pragma once

// Every tag the game's components test, find or set. A shot is judged first by the tag of the
// collider it hits, so a tag spelt wrong turns a target into scenery.

#include <string_view>

namespace tags {

// Engine tags: the main camera is the enabled camera tagged MainCamera; objects without a tag
// carry Untagged.
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Untagged = "Untagged";

// What a shot can hit: the single target, innocents, harmless characters, group enemies, the
// helicopter and explosive barrels.
inline constexpr std::string_view floor = "floor";
inline constexpr std::string_view floor1 = "floor1";
inline constexpr std::string_view floor2 = "floor2";
inline constexpr std::string_view Criminal = "Criminal";
inline constexpr std::string_view heli = "heli";
inline constexpr std::string_view barrel = "barrel";

// The bullet camera's flight: its bullet, the ragdoll that takes the blood, the hit-point marker.
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view Ragdoll = "Ragdoll";
inline constexpr std::string_view love = "love";

// The player and the points on the player that hostile characters aim at.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view PlayerCube = "PlayerCube";
inline constexpr std::string_view PlayerCube2 = "PlayerCube2";
inline constexpr std::string_view Hit = "Hit";

// Characters by side.
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Terrorist = "Terrorist";
inline constexpr std::string_view Civilian = "Civilian";
inline constexpr std::string_view civil_enemy = "civil_enemy";

// Route points of walkers and the route planner.
inline constexpr std::string_view WalkPoint = "WalkPoint";
inline constexpr std::string_view Running = "Running";
inline constexpr std::string_view Waypoint = "Waypoint";

// Trigger objects of single missions ("helicoptor" is spelt as the missions have it).
inline constexpr std::string_view Rope = "Rope";
inline constexpr std::string_view bank = "bank";
inline constexpr std::string_view car = "car";
inline constexpr std::string_view helicoptor = "helicoptor";
inline constexpr std::string_view pos_1 = "pos_1";

// What the target indicators point at.
inline constexpr std::string_view Base = "Base";

// The equipped rifle in the mission scene; gun_used2 is the hunting rifle's model.
inline constexpr std::string_view gun_used = "gun_used";
inline constexpr std::string_view gun_used2 = "gun_used2";

// Gun models on the selection and upgrade screens, and the part anchors the cameras fly to.
inline constexpr std::string_view GUN = "GUN";
inline constexpr std::string_view VeltorScope = "VeltorScope";
inline constexpr std::string_view VeltorMuzzle = "VeltorMuzzle";
inline constexpr std::string_view VeltorMagazine = "VeltorMagazine";
inline constexpr std::string_view VeltorAmmo = "VeltorAmmo";

// The older upgrade screen: its displayed gun, upgrade button, coin label and part anchors.
inline constexpr std::string_view gun_in = "gun_in";
inline constexpr std::string_view upgrade = "upgrade";
inline constexpr std::string_view coins_text = "coins_text";
inline constexpr std::string_view scope = "scope";
inline constexpr std::string_view muzzle = "muzzle";
inline constexpr std::string_view magazine = "magazine";
inline constexpr std::string_view ammo = "ammo";

// Mission number label of the typewriter briefing.
inline constexpr std::string_view mission_text = "mission_text";

}  // namespace tags
