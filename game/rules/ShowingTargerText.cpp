/*
 * Picks one line from a list by the stored mission index and puts it into a text widget, once,
 * when the component starts.
 */
#include "game/rules/ShowingTargerText.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"

namespace game {

using namespace eng;

void ShowingTargerText::start() {
  int index = stored::mission(app(), keys::level_num);
  // With an empty list every index fails this test; the widget then keeps the text it already had,
  // and only the log tells.
  if (index < 0 || index >= static_cast<int>(Texts.size())) {
    log().error("ShowingTargerText on '" + game_object().path() + "': Texts has " +
                std::to_string(Texts.size()) + " lines, none for mission index " + std::to_string(index));
    return;
  }
  if (TargetText) TargetText->text = Texts[static_cast<size_t>(index)];
}

void ShowingTargerText::describe(ClassBuilder<ShowingTargerText>& c) {
  c.field("TargetText", &ShowingTargerText::TargetText).field("Texts", &ShowingTargerText::Texts);
}

}  // namespace game
