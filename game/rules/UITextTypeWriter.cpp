/*
 * Sets the label's words aside and blanks it at creation; an object without a Text logs a warning
 * and keeps both fields as they were.
 */
#include "game/rules/UITextTypeWriter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

using namespace eng;

void UITextTypeWriter::on_create() {
  Text* own = get_component<Text>();
  if (!own) {
    log().warning("UITextTypeWriter on \"" + game_object().path() + "\": the object has no text to keep");
    return;
  }
  txt = own;
  // The copy has to come before the clear, or the words are lost.
  story = own->text;
  own->text.clear();
}

void UITextTypeWriter::describe(ClassBuilder<UITextTypeWriter>& c) {
  c.field("txt", &UITextTypeWriter::txt).field("story", &UITextTypeWriter::story);
}

}  // namespace game
