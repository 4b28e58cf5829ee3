// A short line the engine itself tells the player over the game (the saved progress cannot be
// written, say), shown by the front end for a few seconds of real time. One at a time: a newer
// notice replaces the one on screen.
#pragma once

#include <string>

namespace eng {

// What the player reads when the saved progress cannot be written; the game goes on from memory.
inline constexpr const char* kCannotSaveNotice = "Progress cannot be saved: playing on without saving";

class PlayerNotice {
 public:
  static constexpr double kSeconds = 4.0;

  void show(std::string text, double seconds = kSeconds);
  // Real time passes; the notice goes once its time is up.
  void advance(double real_dt);
  // The text on screen, empty when there is none.
  const std::string& text() const { return text_; }
  double remaining() const { return remaining_; }
  // Grows with every notice shown, so a front end can tell a new one from the same one.
  unsigned serial() const { return serial_; }

 private:
  std::string text_;
  double remaining_ = 0;
  unsigned serial_ = 0;
};

}  // namespace eng
