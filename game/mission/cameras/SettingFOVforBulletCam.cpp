/*
 * Prepares the bullet camera for the current mission: start picks the far clip distance by mission
 * index, then schedules the bullet's sound. The sound is scheduled even when the object has no
 * camera or the list has no entry.
 */
#include "game/mission/cameras/SettingFOVforBulletCam.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"

namespace game {

using namespace eng;

void SettingFOVforBulletCam::start() {
  int mission = stored::mission(app(), keys::level_num1);
  if (auto* cam = get_component<Camera>()) {
    // The index is already within the game's mission range, but the list is filled separately and
    // may be shorter: with 40 entries, mission 45 logs the error.
    if (mission >= 0 && mission < static_cast<int>(FOVForLevels.size())) {
      cam->far_clip = FOVForLevels[static_cast<size_t>(mission)];
    } else {
      log().error("SettingFOVforBulletCam on " + game_object().path() +
                  ": no far clip distance for mission index " + std::to_string(mission) +
                  " (FOVForLevels has " + std::to_string(FOVForLevels.size()) + "); the camera keeps " +
                  std::to_string(cam->far_clip));
    }
  }
  invoke("EnableBulletSound", kSoundDelay);
}

void SettingFOVforBulletCam::EnableBulletSound() {
  // The bullet may be gone by the time the delay ends.
  if (!Bullet) return;
  if (auto* sound = Bullet->get_component<AudioSource>()) sound->set_enabled(true);
}

void SettingFOVforBulletCam::describe(ClassBuilder<SettingFOVforBulletCam>& c) {
  c.field("FOVForLevels", &SettingFOVforBulletCam::FOVForLevels)
      .field("Bullet", &SettingFOVforBulletCam::Bullet)
      .op("EnableBulletSound", &SettingFOVforBulletCam::EnableBulletSound);
}

}  // namespace game
