/*
 * Loads the statements from the mission table and copies the stored mission's one into the text on
 * mission_briefing when the panel is enabled. text_desp is then pointed at that same text, which
 * is what typewriter_Effect works on. A bad index or a missing text logs a warning and leaves both
 * as they were.
 */
#include "game/rules/AnimatedText3.h"

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"
#include "game/rules/MissionTable.h"
#include "game/rules/Typewriter.h"

namespace game {

using namespace eng;

void AnimatedText3::on_enable() {
  // Growing first makes the indexed writes below valid; a longer list keeps its extra entries.
  if (MissionStateMent.size() < static_cast<size_t>(missions::kCount))
    MissionStateMent.resize(missions::kCount);
  for (int i = 0; i < missions::kCount; ++i)
    MissionStateMent[static_cast<size_t>(i)] = std::string(missions::statement(i));

  const int index = stored::mission(app(), keys::level_num);
  const std::string where = "AnimatedText3 on \"" + game_object().path() + "\": ";
  if (index < 0 || index >= static_cast<int>(MissionStateMent.size())) {
    log().warning(where + "no mission statement " + std::to_string(index) +
                  "; the briefing text is left as it is");
    return;
  }
  // A missing object and an object without a Text both come out as null and share one warning.
  Text* briefing = mission_briefing ? mission_briefing->get_component<Text>() : nullptr;
  if (!briefing) {
    log().warning(where + "mission_briefing has no text; the statement is not shown");
    return;
  }
  briefing->text = MissionStateMent[static_cast<size_t>(index)];
  text_desp = briefing;
}

Sequence AnimatedText3::typewriter_Effect() { return typewriter(text_desp, static_cast<double>(waitforsec)); }

void AnimatedText3::describe(ClassBuilder<AnimatedText3>& c) {
  c.field("TextArea", &AnimatedText3::TextArea)
      .field("MissionStateMent", &AnimatedText3::MissionStateMent)
      .field("CharterIndex", &AnimatedText3::CharterIndex)
      .field("text_desp", &AnimatedText3::text_desp)
      .field("mission_briefing", &AnimatedText3::mission_briefing)
      .field("waitforsec", &AnimatedText3::waitforsec)
      .op("typewriter_Effect", &AnimatedText3::typewriter_Effect);
}

}  // namespace game
