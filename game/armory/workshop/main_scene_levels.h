// The workshop scheme's mission scene "main_scene": at its creation, before the briefing spawns
// a mission, it hands the mission the workshop chose ("level_num", 0 to 21) to the briefing, and
// its operations lead from the older result screen back to the front end, to a replay or on to
// the next mission.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class main_scene_levels : public eng::Component {
 public:
  static constexpr int kMissions = 22;

  std::string front_end = "Workshop Menu";  // the scene "home" opens

  void on_create() override;

  void home();
  void restart();
  void next();

  static void describe(eng::ClassBuilder<main_scene_levels>& c);

 private:
  void go(const std::string& scene);
};

}  // namespace game
