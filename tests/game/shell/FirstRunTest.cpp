/*
 * Checks how the first start fills in the volume settings of an in-memory store: the first call
 * writes full volumes and a done mark, and a second call leaves the player's own values alone.
 */
#include <gtest/gtest.h>

#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/shell/FirstRun.h"

namespace {

TEST(FirstRunVolumes, AFreshStoreGetsMusicAndSoundAtFullVolumeOnce) {
  auto prefs = eng::PrefsStore::in_memory();
  game::init_first_run_volumes(*prefs);
  EXPECT_EQ(prefs->get_float(keys::music), 1.0f);
  EXPECT_EQ(prefs->get_float(keys::sound), 1.0f);
  EXPECT_EQ(prefs->get_int(keys::sounds_firsttime), 1);
  // The player turns the sound down; the next start keeps it.
  prefs->set_float(keys::sound, 0.0f);
  prefs->set_float(keys::music, 0.5f);
  game::init_first_run_volumes(*prefs);
  EXPECT_EQ(prefs->get_float(keys::sound), 0.0f);
  EXPECT_EQ(prefs->get_float(keys::music), 0.5f);
}

}  // namespace
