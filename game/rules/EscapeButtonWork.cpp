#include "game/rules/EscapeButtonWork.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/shell/MainMenu.h"

namespace game {

using namespace eng;

void EscapeButtonWork::start() { flag = true; }

void EscapeButtonWork::update() {
  // The tenth of a second runs on the real clock, so a stopped game clock cannot lock the key.
  if (!flag && time().real_time >= rearm_at_) flag = true;
  if (!input().key(kBackKey) || !flag) return;
  flag = false;
  rearm_at_ = time().real_time + kRearm;
  auto* menu = get_component<MainMenu>();
  if (!menu) {
    if (!reported_) {
      reported_ = true;
      log().error("EscapeButtonWork on '" + game_object().path() +
                  "': no MainMenu on this object to take the back key");
    }
    return;
  }
  if (MainMenuPanel && MainMenuPanel->active_in_hierarchy()) {
    menu->OpenQuit();
  } else {
    menu->Back();
  }
}

void EscapeButtonWork::describe(ClassBuilder<EscapeButtonWork>& c) {
  c.field("MainMenuPanel", &EscapeButtonWork::MainMenuPanel).field("flag", &EscapeButtonWork::flag);
}

}  // namespace game
