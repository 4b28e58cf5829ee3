// Shots and damage: the damage receivers, the hit parts that feed them, the sniper kit's bullet and score
// keeper, the barrels.
#include "game/GameClasses.h"
#include "game/mission/shot/BreakableBarrel.h"
#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/Hit_Body.h"
#include "game/mission/shot/Hit_Body1.h"
#include "game/mission/shot/Hit_Head.h"
#include "game/mission/shot/KitProjectile.h"
#include "game/mission/shot/PistolDamage.h"
#include "game/mission/shot/RemoveRigidBody.h"
#include "game/mission/shot/ScoreKeeper.h"
#include "game/mission/shot/damage_manager_1.h"
#include "game/mission/shot/damage_manager_2.h"
#include "game/mission/shot/explosive_barrel.h"
#include "game/mission/shot/hit_body_1.h"
#include "game/mission/shot/player_hit.h"

namespace game {

// Each class is registered under a string equal to its C++ name. Several names differ just in case
// and underscores, so copy them exactly when adding or changing an entry.
void register_shot_classes(eng::ClassRegistry& reg) {
  reg.add<DamageManager>("DamageManager");
  reg.add<damage_manager_2>("damage_manager_2");
  reg.add<damage_manager_1>("damage_manager_1");
  reg.add<Hit_Body>("Hit_Body");
  reg.add<Hit_Head>("Hit_Head");
  // Hit_Body1 and hit_body_1 on the next line are separate classes with separate headers. Swapping
  // the two strings would still compile but tie each name to the other class.
  reg.add<Hit_Body1>("Hit_Body1");
  reg.add<hit_body_1>("hit_body_1");
  reg.add<explosive_barrel>("explosive_barrel");
  reg.add<PistolDamage>("PistolDamage");
  reg.add<player_hit>("player_hit");
  // This class describes no fields, yet it is registered like the others.
  reg.add<RemoveRigidBody>("RemoveRigidBody");
  reg.add<KitProjectile>("KitProjectile");
  reg.add<ScoreKeeper>("ScoreKeeper");
  reg.add<BreakableBarrel>("BreakableBarrel");
}

}  // namespace game
