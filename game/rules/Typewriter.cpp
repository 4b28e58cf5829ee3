#include "game/rules/Typewriter.h"

#include "engine/ui/Text.h"

namespace game {

using namespace eng;

namespace {

// The opening colour tag is taken to be "<color=" + a seven-character colour such as "#FF0000" +
// ">", and the closing one "</color>".
constexpr size_t kOpenTagLength = 15;
constexpr size_t kColourOffset = 7;
constexpr size_t kColourLength = 7;
constexpr size_t kCloseTagLength = 8;

size_t utf8_length_of_lead(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::vector<std::string> utf8_characters(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t len = utf8_length_of_lead(static_cast<unsigned char>(text[i]));
    if (i + len > text.size()) len = 1;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        len = 1;
        break;
      }
    out.emplace_back(text.substr(i, len));
    i += len;
  }
  return out;
}

std::vector<std::string> typewriter_steps(std::string_view full) {
  const std::vector<std::string> ch = utf8_characters(full);
  const size_t n = ch.size();
  std::vector<std::string> steps;
  size_t k = 0;
  while (k < n) {
    if (ch[k] != "<") {
      steps.push_back(ch[k]);
      ++k;
      continue;
    }
    // Only a colour tag is understood; any other "<" is dropped and the rest of its tag is typed
    // as plain letters, as the game does.
    if (k + 1 >= n || ch[k + 1] != "c") {
      steps.emplace_back();
      ++k;
      continue;
    }
    size_t j = k + kOpenTagLength;
    while (j < n && ch[j] != "<") ++j;
    if (j >= n) {
      // An unclosed run is dropped whole, the tag's first letter after it included.
      steps.emplace_back();
      k += kOpenTagLength + 1;
      continue;
    }
    std::string open = "<color=";
    for (size_t c = k + kColourOffset; c < k + kColourOffset + kColourLength; ++c) open += ch[c];
    open += ">";
    for (size_t x = k + kOpenTagLength; x < j; ++x) steps.push_back(open + ch[x] + "</color>");
    steps.emplace_back();
    // The tag at j is skipped as a closing tag whatever it is.
    k = j + kCloseTagLength;
  }
  return steps;
}

Sequence typewriter(Ref<Text> widget, std::function<double()> step_seconds) {
  Text* w = widget.get();
  if (!w) co_return;
  const std::vector<std::string> steps = typewriter_steps(w->text);
  w->text.clear();
  for (const std::string& piece : steps) {
    w = widget.get();
    if (!w) co_return;
    w->text += piece;
    co_await wait(step_seconds());
  }
}

Sequence typewriter(Ref<Text> widget, double step_seconds) {
  return typewriter(std::move(widget), [step_seconds] { return step_seconds; });
}

}  // namespace game
