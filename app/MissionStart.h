// Starting a mission the way the mission list does: the mission index in the store (and, for a
// returning player, the tutorial flags), then the mission scene.
#pragma once

#include "engine/core/App.h"

namespace app {

void prepare_mission(eng::App& app, int mission, bool new_player);
// Prepares the store and loads the mission scene now; false (with a log line) when it cannot load.
bool start_mission(eng::App& app, int mission, bool new_player);

// What the outcome controller says: "playing", "complete" or "failed".
const char* mission_outcome(eng::App& app);
// Enemies the enemy counter still expects, or -1 without one.
int enemies_left(eng::App& app);

}  // namespace app
