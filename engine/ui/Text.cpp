/*
 * Gives a label's text as styled runs or as a plain string, reading tags only when rich_text is
 * on.
 */
#include "engine/ui/Text.h"

namespace eng {

std::vector<TextRun> Text::runs() const {
  if (!rich_text) {
    // Empty text gives no runs, just as parse_rich_text does.
    if (text.empty()) return {};
    return {TextRun{text, color, font_size}};
  }
  return parse_rich_text(text, color, font_size);
}

std::string Text::plain() const { return rich_text ? strip_tags(text) : text; }

void Text::describe(ClassBuilder<Text>& c) {
  c.base<Widget>();
  c.field("text", &Text::text)
      .field("color", &Text::color)
      .field("font_size", &Text::font_size)
      .field("alignment", &Text::alignment)
      .field("rich_text", &Text::rich_text);
}

}  // namespace eng
