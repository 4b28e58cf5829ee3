/*
 * Puts the opposite of its own enabled state on NativeObj, without remembering whether the holder
 * was shown before.
 */
#include "game/shell/ads/NativePlayer.h"

#include "game/common/UiSteps.h"

namespace game {

void NativePlayer::on_enable() { set_active(NativeObj, false); }

void NativePlayer::on_disable() { set_active(NativeObj, true); }

void NativePlayer::describe(eng::ClassBuilder<NativePlayer>& c) {
  c.field("NativeObj", &NativePlayer::NativeObj);
}

}  // namespace game
