// Mission texts appear letter by letter. One typing serves every typed panel of the game (the
// mission statements, the briefing's descriptions, the tutorial's lines) and keeps colour tags
// whole: a coloured word is typed letter by letter, each letter in its own colour tag, so a tag is
// never shown half-typed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

// What one step of typing appends to the widget, step by step; an empty piece is a step that
// shows nothing new. Characters are UTF-8 code points (a Chinese character is one step).
std::vector<std::string> typewriter_steps(std::string_view full);

// The characters of UTF-8 text, one string each; a byte that starts no valid character stands alone.
std::vector<std::string> utf8_characters(std::string_view text);

// Types the current text of `widget` into it again: blanks it, then appends one piece per step and
// waits `step_seconds()` of game time after each, read anew at every step. Ends when the text is
// typed or the widget is gone.
eng::Sequence typewriter(eng::Ref<eng::Text> widget, std::function<double()> step_seconds);
// The same at a fixed step time.
eng::Sequence typewriter(eng::Ref<eng::Text> widget, double step_seconds);

}  // namespace game
