/*
 * Types one of the panel's own MissionStateMent entries into text_short_desp. on_enable either
 * retypes the text already there or works out an index from the stored progress and passes it to
 * typewriter_of_heading, which checks it, sets the text and starts the typing. The statements are
 * not filled in here, so the list's size sets the accepted range.
 */
#include "game/rules/AnimatedText1.h"

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/rules/Typewriter.h"

namespace game {

using namespace eng;

void AnimatedText1::on_enable() {
  PrefsStore& prefs = app().prefs();
  const int user = prefs.get_int(keys::user);
  // A first-time player past the tutorial sees whatever the panel already holds typed again.
  if (user == 0 && prefs.get_int(keys::Tutorial_lvl1) != 0) {
    start_typing();
    return;
  }
  int index = 0;
  if (user != 0) {
    index = prefs.get_int(keys::level_complete);
  } else {
    prefs.set_int(keys::level_num, 0);
    prefs.set_int(keys::level_num1, 0);
    // Reads back the 0 just stored, so a player still in the tutorial gets statement 0.
    index = prefs.get_int(keys::level_num);
  }
  typewriter_of_heading(index);
}

void AnimatedText1::start_typing() {
  // Stopping first keeps re-enabling the panel from running two typings into one text.
  stop_sequence("typewriter_Effect_short_desp");
  start_sequence("typewriter_Effect_short_desp", typewriter_Effect_short_desp());
}

Sequence AnimatedText1::typewriter_Effect_short_desp() {
  return typewriter(text_short_desp, static_cast<double>(waitforsec));
}

void AnimatedText1::typewriter_of_heading(int val) {
  // Stopped before the checks, so a rejected val or a missing text also ends the running typing.
  stop_sequence("typewriter_Effect_short_desp");
  const std::string where = "AnimatedText1 on \"" + game_object().path() + "\": ";
  // With 3 statements, val 0 to 2 passes; 3, or any val with an empty list, ends in the warning.
  if (val < 0 || val >= static_cast<int>(MissionStateMent.size())) {
    log().warning(where + "no statement " + std::to_string(val) + " among its " +
                  std::to_string(MissionStateMent.size()) + "; the description is left as it is");
    return;
  }
  Text* desc = text_short_desp.get();
  if (!desc) {
    log().warning(where + "text_short_desp is not set; the description is not shown");
    return;
  }
  desc->text = MissionStateMent[static_cast<size_t>(val)];
  start_sequence("typewriter_Effect_short_desp", typewriter_Effect_short_desp());
}

void AnimatedText1::describe(ClassBuilder<AnimatedText1>& c) {
  c.field("TextArea", &AnimatedText1::TextArea)
      .field("MissionStateMent", &AnimatedText1::MissionStateMent)
      .field("stringIndex", &AnimatedText1::stringIndex)
      .field("CharterIndex", &AnimatedText1::CharterIndex)
      .field("text_short_desp", &AnimatedText1::text_short_desp)
      .field("waitTime", &AnimatedText1::waitTime)
      .field("waitforsec", &AnimatedText1::waitforsec)
      .static_field("ani", &AnimatedText1Statics::ani)
      .op("typewriter_Effect_short_desp", &AnimatedText1::typewriter_Effect_short_desp)
      .op("typewriter_of_heading", &AnimatedText1::typewriter_of_heading);
}

}  // namespace game
