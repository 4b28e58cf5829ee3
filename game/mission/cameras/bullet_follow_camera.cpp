/*
 * Places the camera at an offset from the bullet and turns it to face the bullet on each late
 * update. MyFun starts a repeating step that changes the offset, and late_update picks up the
 * result on its next run. The easing depends on the bullet's own flag, so it stops when the bullet
 * arrives.
 */
#include "game/mission/cameras/bullet_follow_camera.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"
#include "game/common/Tags.h"
#include "game/mission/cameras/bullet_follow_action.h"

namespace game {

using namespace eng;

void bullet_follow_camera::start() {
  if (app().prefs().get_int(keys::level_num, 0) == 0) {
    xVal = kTutorialOffset.x;
    yVal = kTutorialOffset.y;
    zVal = kTutorialOffset.z;
  }
  // The dummies start equal to the offset, so the first easing step leaves the view where it is.
  dummy1 = xVal;
  dummy2 = yVal;
  dummy3 = zVal;
}

void bullet_follow_camera::late_update() {
  if (!bullet) {
    bullet = app().find_with_tag(tags::Bullet);
    // The frame that finds the bullet only stores it; following begins on the next one.
    return;
  }
  Vec3 target = bullet->position();
  game_object().set_position(target + Vec3{xVal, yVal, zVal});
  game_object().look_at(target);
}

void bullet_follow_camera::MyFun() {
  int mission = stored::mission(app(), keys::level_num);
  // Mission index 0 becomes "MyFun1", the name registered in describe.
  invoke_repeating("MyFun" + std::to_string(mission + 1), kEaseDelay, kEaseRate);
}

// Each dummy runs one step ahead of its offset. In the tutorial xVal goes from -0.75 to just past
// -1.17 in about 44 calls, a little under a second.
void bullet_follow_camera::MyFun1() {
  auto* flight = bullet ? bullet->get_component<bullet_follow_action>() : nullptr;
  if (!flight || !flight->flag) return;
  // Round to the side and up, a step per call, until the tutorial's framing is reached.
  if (xVal >= -1.17f) {
    xVal = dummy1;
    dummy1 -= 0.01f;
  }
  if (yVal <= 0.89f) {
    yVal = dummy2;
    dummy2 += 0.00125f;
  }
}

void bullet_follow_camera::describe(ClassBuilder<bullet_follow_camera>& c) {
  c.field("bullet", &bullet_follow_camera::bullet)
      .field("xVal", &bullet_follow_camera::xVal)
      .field("yVal", &bullet_follow_camera::yVal)
      .field("zVal", &bullet_follow_camera::zVal)
      .field("dummy1", &bullet_follow_camera::dummy1)
      .field("dummy2", &bullet_follow_camera::dummy2)
      .field("dummy3", &bullet_follow_camera::dummy3)
      .field("smoothSpeed", &bullet_follow_camera::smoothSpeed)
      .field("off", &bullet_follow_camera::off)
      .op("MyFun", &bullet_follow_camera::MyFun)
      .op("MyFun1", &bullet_follow_camera::MyFun1);
}

}  // namespace game
