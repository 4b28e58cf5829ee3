// What the mission event scripts share: the number of enemies left, whether the mission is still
// open, the one place a script's failure goes through, orders to everyone through the rule set, and
// small steps on single characters (turn to face, animation flags).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/App.h"

namespace game {

class GameStat;
class mission_initial_work;

namespace scripts {

// The rifle's outcome code (GunStatics::Var1) of a kill granted by the last-enemy or head-shot rules:
// the mission is won, so return fire no longer hurts.
inline constexpr int kWinningKill = 4;

// The enemies left on the enemy counter; empty (one log line per scene) when there is no counter.
std::optional<int> enemies_left(eng::Component& self);

// Open while no shot has decided the mission (the rifle's outcome code is still 0).
bool mission_open(eng::App& app);

// The outcome controller on "Veltor Script" for a script that reports a failure now, or null: null
// with one log line when it is missing, null without a word when the mission was already won or
// failed, so that a late script never puts a second result over the first.
GameStat* outcome_for_failure(eng::Component& self, const char* op);

// The running mission's rule set for an order to everyone; null with one log line naming the order.
mission_initial_work* rules_for(eng::Component& self, const char* order);

// Whether the level AI triggers on "Levels" are enabled (the player gave the position away).
bool level_ai_enabled(eng::App& app);

// Whether the bullet camera's bullet is flying (its spawned copy is in the scene).
bool bullet_in_flight(eng::App& app);

// The characters carrying `tag`, in the order the scene finds them: tagged objects with a
// Behaviour_AI. A person's body and head colliders carry the person's tag too (the shot reads the
// hit collider's tag), and they are no characters of their own.
std::vector<eng::GameObject*> characters_tagged(eng::App& app, std::string_view tag);

// Turns `who` to face `target`'s position.
void face(eng::GameObject& who, const eng::GameObject& target);

// Sets an animation flag on the character's animation controller (on it or below it); false when
// it has none.
bool set_anim_bool(eng::GameObject& who, std::string_view flag, bool on);

// Shows or hides an object that may be gone.
void show(eng::GameObject* obj, bool on);

// The score missions' line: enables the briefing controller's score text and sets it to "Score "
// followed by the preferences int "total_score". Nothing happens without a briefing controller.
void show_score_line(eng::App& app);

// The rooftop gunmen's rifles: "Enemy Gun" + i jumps to the pose of "Gun Pos" + i (each if it
// exists), and the first child of each of "Enemy Gun1" … "Enemy Gun" + count is its muzzle flash.
void place_enemy_gun(eng::App& app, int i);
void show_enemy_gun_flashes(eng::App& app, int count, bool on);

}  // namespace scripts
}  // namespace game
