/*
 * Copies the statement of the stored mission into text_short_desp when the panel is enabled, in
 * one piece. The index comes from stored::mission for level_num and must fall inside the panel's
 * own MissionStateMent; otherwise a warning is logged and the text stays unchanged.
 * typewriter_Effect_short_desp is registered separately, and on_enable does not start it.
 */
#include "game/rules/AnimatedText2.h"

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"
#include "game/rules/Typewriter.h"

namespace game {

using namespace eng;

void AnimatedText2::on_enable() {
  const int index = stored::mission(app(), keys::level_num);
  const std::string where = "AnimatedText2 on \"" + game_object().path() + "\": ";
  // The size is compared as int so that a negative index is caught instead of turning into a large
  // unsigned value.
  if (index < 0 || index >= static_cast<int>(MissionStateMent.size())) {
    log().warning(where + "no statement " + std::to_string(index) + " among its " +
                  std::to_string(MissionStateMent.size()) + "; the description is left as it is");
    return;
  }
  Text* desc = text_short_desp.get();
  if (!desc) {
    log().warning(where + "text_short_desp is not set; the description is not shown");
    return;
  }
  desc->text = MissionStateMent[static_cast<size_t>(index)];
}

Sequence AnimatedText2::typewriter_Effect_short_desp() {
  return typewriter(text_short_desp, static_cast<double>(waitforsec));
}

void AnimatedText2::describe(ClassBuilder<AnimatedText2>& c) {
  c.field("MissionStateMent", &AnimatedText2::MissionStateMent)
      .field("text_short_desp", &AnimatedText2::text_short_desp)
      .field("waitTime", &AnimatedText2::waitTime)
      .field("waitforsec", &AnimatedText2::waitforsec)
      .op("typewriter_Effect_short_desp", &AnimatedText2::typewriter_Effect_short_desp);
}

}  // namespace game
