// A text label: UTF-8 (Chinese included) with <color=...> and <size=N> tags, a base colour and
// size, and where it sits in its rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Widget.h"

namespace eng {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Widget {
 public:
  Text() { raycast_target = false; }  // labels let the pointer through to the control under them

  std::string text;
  Color color = Color::white();
  int font_size = 14;
  TextAlign alignment = TextAlign::UpperLeft;
  // Off: the tags are shown as written.
  bool rich_text = true;

  // What the renderer draws, run by run.
  std::vector<TextRun> runs() const;
  // The text without its tags.
  std::string plain() const;

  static void describe(ClassBuilder<Text>& c);
};

}  // namespace eng
