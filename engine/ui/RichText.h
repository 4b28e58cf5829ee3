// The rich-text tags our texts use: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> and
// <size=N> ... </size>, nested freely. Anything else in angle brackets is plain text, and so is a
// closing tag with nothing open; a tag left open runs to the end of the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A stretch of text in one colour and size, UTF-8.
struct TextRun {
  std::string utf8;
  Color color;
  int size = 14;
  bool operator==(const TextRun&) const = default;
};

// The text as the player reads it, without the tags (what gets measured and counted).
std::string strip_tags(std::string_view text);
// The text cut into runs of one colour and size; neighbouring runs always differ in style.
std::vector<TextRun> parse_rich_text(std::string_view text, Color base, int base_size);

// Code points of UTF-8 text; a malformed byte reads as U+FFFD and decoding goes on after it.
std::u32string utf8_decode(std::string_view text);
size_t utf8_length(std::string_view text);
std::string utf8_encode(char32_t code_point);

}  // namespace eng
