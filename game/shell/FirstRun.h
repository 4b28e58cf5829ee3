// The first start of the game on a device: music and sound on at full volume. The splash and the
// main menu do this as they open; a mission opened straight from the command line does it too.
#pragma once

namespace eng {
class PrefsStore;
}

namespace game {

// While "sounds_firsttime" is 0: "music" = 1, "sound" = 1, "sounds_firsttime" = 1. Later starts
// keep the player's settings.
void init_first_run_volumes(eng::PrefsStore& prefs);

}  // namespace game
