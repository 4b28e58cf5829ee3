#include "game/rules/EscapeButtonGamePlay.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/rules/GameStat.h"

namespace game {

using namespace eng;

void EscapeButtonGamePlay::start() {
  PauseFlag = true;
  flag = true;
}

void EscapeButtonGamePlay::update() {
  // The tenth of a second runs on the real clock, so a stopped game clock cannot lock the key.
  if (!flag && time().real_time >= rearm_at_) flag = true;
  if (!input().key(kBackKey) || !flag) return;
  auto* stat = get_component<GameStat>();
  if (!stat) {
    if (!reported_)
      log().error("EscapeButtonGamePlay on '" + game_object().path() +
                  "': no GameStat on this object to pause");
    reported_ = true;
    return;
  }
  if (PauseFlag) {
    stat->PauseFun();
    PauseFlag = false;
  } else {
    stat->ResumeFun();
    PauseFlag = true;
  }
  flag = false;
  rearm_at_ = time().real_time + kRearm;
}

void EscapeButtonGamePlay::describe(ClassBuilder<EscapeButtonGamePlay>& c) {
  c.field("PauseFlag", &EscapeButtonGamePlay::PauseFlag).field("flag", &EscapeButtonGamePlay::flag);
}

}  // namespace game
