#pragma once

// Names of the scenes and of the scene objects through which components of different subsystems
// find each other. Each constant is spelt like its name, with a space written as an underscore.

#include <string>
#include <string_view>

namespace names {

// Scenes in build order: splash, menu, missions. Nothing loads the splash by name; it starts the
// app as build index 0.
inline constexpr std::string_view Splash = "Splash";
inline constexpr std::string_view Menu_Scene = "Menu Scene";
inline constexpr std::string_view MyLevels = "MyLevels";
inline constexpr int Splash_index = 0;
inline constexpr int Menu_Scene_index = 1;
inline constexpr int MyLevels_index = 2;

// Scenes of the older generations, loaded by name only: the workshop scheme's mission scene and
// the timed stage scheme's gameplay, menu and loading scenes.
inline constexpr std::string_view main_scene = "main_scene";
inline constexpr std::string_view main = "main";
inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view Loading = "Loading";

// Mission scene: the outcome controller and enemy counter live on Veltor Script, the disabled
// level AI triggers on Levels, the mission's characters under Characters.
inline constexpr std::string_view Veltor_Script = "Veltor Script";
inline constexpr std::string_view Levels = "Levels";
inline constexpr std::string_view Characters = "Characters";

// Mission scene cameras that are switched off when the bullet camera takes over.
inline constexpr std::string_view FPSCamera = "FPSCamera";
inline constexpr std::string_view GunView = "GunView";

// Objects of single missions that shot resolution and the level scripts both touch.
inline constexpr std::string_view Real_Car = "Real Car";
inline constexpr std::string_view Level_17_new_Clone = "Level_17_new(Clone)";
inline constexpr std::string_view Paths_Run = "Paths Run";
inline constexpr std::string_view Trigger = "Trigger";
inline constexpr std::string_view Fat_Criminal = "Fat Criminal";
inline constexpr std::string_view Black_Criminal = "Black Criminal";
inline constexpr std::string_view Enemy_Gun = "Enemy Gun";
inline constexpr std::string_view Gun_Pos = "Gun Pos";
// The bullet camera's bullet once the rifle has spawned it: while it exists a bullet is in flight.
inline constexpr std::string_view Bullet_Clone = "Bullet(Clone)";

// Numbered enemy guns and the poses they jump to: "Enemy Gun" + i and "Gun Pos" + i, no space
// before the number.
std::string Enemy_Gun_n(int i);
std::string Gun_Pos_n(int i);

// Menu scene: Veltor's Script carries the main menu, the mission list and the gun upgrades;
// the upgrade tutorial's pointer objects are hidden by a purchase.
inline constexpr std::string_view Veltors_Script = "Veltor's Script";
inline constexpr std::string_view Main_Camera = "Main Camera";
inline constexpr std::string_view Upgrade_Image = "Upgrade Image";
inline constexpr std::string_view Tutorial_BG = "Tutorial BG";

}  // namespace names
