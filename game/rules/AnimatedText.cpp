/*
 * Picks a mission statement from the stored progress and has it typed into TextArea, along with
 * the matching gun picture and heading. on_enable refills the statements from the mission table,
 * settles stringIndex and starts the typing; mission_heading later swaps in another statement, and
 * textcall ends the typing by showing the whole one at stringIndex. They share a single sequence
 * name, so a new typing has to stop the old one first.
 */
#include "game/rules/AnimatedText.h"

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"
#include "game/common/Tags.h"
#include "game/progression/MyLevelSelection.h"
#include "game/rules/MissionTable.h"
#include "game/rules/Typewriter.h"

namespace game {

using namespace eng;

namespace {

// The last mission a returning player is shown when every mission is cleared.
constexpr int kAllClearedStored = 49;
constexpr int kAllClearedShown = 46;

Text* text_of(GameObject* obj) { return obj ? obj->get_component<Text>() : nullptr; }

}  // namespace

void AnimatedText::report(const std::string& what) const {
  log().warning("AnimatedText on \"" + game_object().path() + "\": " + what);
}

void AnimatedText::on_enable() {
  PrefsStore& prefs = app().prefs();
  // Runs before the reads of level_complete below, so a stored 49 shows as statement 46 and
  // heading 47.
  if (prefs.get_int(keys::level_complete) == kAllClearedStored)
    prefs.set_int(keys::level_complete, kAllClearedShown);

  // The list only grows, so entries past kCount keep their values while those below it are
  // overwritten from the table.
  if (MissionStateMent.size() < static_cast<size_t>(missions::kCount))
    MissionStateMent.resize(missions::kCount);
  for (int i = 0; i < missions::kCount; ++i)
    MissionStateMent[static_cast<size_t>(i)] = std::string(missions::statement(i));
  app().statics<AnimatedTextStatics>().ani = this;

  const int user = prefs.get_int(keys::user);
  const int tutorial_done = prefs.get_int(keys::Tutorial_lvl1);
  int index = 0;
  if (user != 0) {
    stringIndex = prefs.get_int(keys::level_complete);
    index = stringIndex;
  } else if (tutorial_done != 0) {
    // Tutorial done but user still 0: stringIndex keeps whatever it already held, and neither
    // heading below is touched.
    index = stringIndex;
  } else {
    prefs.set_int(keys::level_num, 0);
    prefs.set_int(keys::level_num1, 0);
    stringIndex = 0;
  }

  if (index < 0 || index >= static_cast<int>(MissionStateMent.size())) {
    report("no mission statement " + std::to_string(index) + " to show; the statement is left as it is");
  } else if (Text* area = TextArea.get()) {
    // The statement goes into the text first, because the typing is handed only the text reference
    // and the step, not the words.
    area->text = MissionStateMent[static_cast<size_t>(index)];
    start_typing();
  } else {
    report("TextArea is not set; the statement is not shown");
  }

  const int gun = stored::gun(app());
  // At most one slot matches; a gun index outside the list switches all the pictures off, and
  // empty slots are skipped.
  for (size_t i = 0; i < guns_img.size(); ++i)
    if (GameObject* img = guns_img[i].get()) img->set_active(static_cast<int>(i) == gun);

  if (user != 0) {
    if (Text* heading = text_of(mission_number.get()))
      heading->text = "关卡" + std::to_string(prefs.get_int(keys::level_complete) + 1);
  } else if (tutorial_done == 0) {
    prefs.set_int(keys::level_num, 0);
    prefs.set_int(keys::level_num1, 0);
    if (Text* label = text_of(app().find_with_tag(tags::mission_text)))
      label->text = "关卡  " + std::to_string(prefs.get_int(keys::level_num) + 1);
  }
}

void AnimatedText::start() {
  if (MyLevelSelection* list = MyLevelSelection::instance(app()))
    list->set_level_number(app().prefs().get_int(keys::level_complete) + 1);
}

void AnimatedText::start_typing() {
  stop_sequence("typewriterEffect");
  start_sequence("typewriterEffect", typewriterEffect());
}

Sequence AnimatedText::typewriterEffect() { return typewriter(TextArea, static_cast<double>(waitforsec)); }

// val picks the statement, while the heading and stringIndex come from level_num: with level_num 5
// and val 4 the heading shows 5, stringIndex becomes 4 and statement 4 is typed. The heading and
// index change even if val is then rejected.
void AnimatedText::mission_heading(int val) {
  const int level_num = app().prefs().get_int(keys::level_num);
  if (Text* heading = text_of(mission_number.get())) heading->text = "关卡 " + std::to_string(level_num);
  stringIndex = level_num - 1;
  stop_sequence("typewriterEffect");
  if (val < 0 || val >= static_cast<int>(MissionStateMent.size())) {
    report("mission_heading(" + std::to_string(val) + ") names no mission statement");
    return;
  }
  Text* area = TextArea.get();
  if (!area) {
    report("TextArea is not set; the statement is not shown");
    return;
  }
  area->text = MissionStateMent[static_cast<size_t>(val)];
  start_sequence("typewriterEffect", typewriterEffect());
}

void AnimatedText::textcall() {
  // Returning here leaves a running typing alone; level_num 0 in mission_heading, for example,
  // gives stringIndex -1, which is turned away here.
  if (stringIndex < 0 || stringIndex >= static_cast<int>(MissionStateMent.size())) {
    report("textcall: no mission statement " + std::to_string(stringIndex));
    return;
  }
  // A typing still under way would append the rest of its letters after the whole statement.
  stop_sequence("typewriterEffect");
  if (Text* area = TextArea.get()) area->text = MissionStateMent[static_cast<size_t>(stringIndex)];
}

void AnimatedText::describe(ClassBuilder<AnimatedText>& c) {
  c.field("TextArea", &AnimatedText::TextArea)
      .field("MissionStateMent", &AnimatedText::MissionStateMent)
      .field("stringIndex", &AnimatedText::stringIndex)
      .field("CharterIndex", &AnimatedText::CharterIndex)
      .field("guns_img", &AnimatedText::guns_img)
      .field("mission_number", &AnimatedText::mission_number)
      .field("waitTime", &AnimatedText::waitTime)
      .field("waitforsec", &AnimatedText::waitforsec)
      .static_field("ani", &AnimatedTextStatics::ani)
      .op("typewriterEffect", &AnimatedText::typewriterEffect)
      .op("mission_heading", &AnimatedText::mission_heading)
      .op("textcall", &AnimatedText::textcall);
}

}  // namespace game
