// The bots' hands on a mission's rifle: they wait for the game, open the scope with the zoom
// slider, turn the view onto a person's head or body with the look axes and tell when the fire
// control takes a press, all through the controls a player works. Each bot says when its game is
// over (the missions' panels, the older result screen).
#pragma once

#include <string>

#include "app/Driver.h"

namespace eng {
class GameObject;
class Slider;
}  // namespace eng

namespace app {

class RifleHands {
 public:
  explicit RifleHands(eng::App& app) : app_(app), driver_(app) {}
  virtual ~RifleHands() = default;

  Driver& driver() { return driver_; }
  // True once the game has reached its result.
  virtual bool over() = 0;

  // Frames until `done` holds or `seconds` of game time pass; false on time-out.
  template <class F>
  bool wait_for(double seconds, F&& done) {
    double until = app_.clock().time + seconds;
    int guard = static_cast<int>(seconds * 60 * 20) + 600;  // real frames, for a stopped clock
    while (!done()) {
      if (app_.clock().time >= until || --guard < 0) return false;
      driver_.frame();
    }
    return true;
  }
  void wait_game(double seconds) {
    wait_for(seconds, [] { return false; });
  }

  bool close_briefing(std::string& why);
  // The scope at its strongest step: the first step opens it, then the slider goes to the top.
  bool zoom_in(std::string& why);
  // Turns the view with the look axes until the centre ray rests on the target's part.
  bool turn_to(eng::GameObject& target, bool head, std::string& why);
  bool fire_ready();

 protected:
  eng::App& app_;
  Driver driver_;

 private:
  eng::Slider* zoom_slider();
};

}  // namespace app
