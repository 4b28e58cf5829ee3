/*
 * Appends the number straight to the base name, so 2 gives "Enemy Gun2".
 */
#include "game/common/SceneNames.h"

namespace names {

std::string Enemy_Gun_n(int i) { return std::string(Enemy_Gun) + std::to_string(i); }

std::string Gun_Pos_n(int i) { return std::string(Gun_Pos) + std::to_string(i); }

}  // namespace names
