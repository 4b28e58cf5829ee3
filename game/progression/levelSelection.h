// The stage picker of the timed clear-the-area scheme: a start panel, a panel of five groups of ten
// stages, and a panel with the stages of one group; stages open one by one as they are cleared, a
// group once the one before it is through. Picking a stage stores it and loads the stage scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}

namespace game {

class levelSelection : public eng::Component {
 public:
  static constexpr int kStagesPerGroup = 10;
  static constexpr float kLoadingShown = 1;
  static constexpr float kLoadingHold = 2;

  eng::Ref<eng::GameObject> main_;
  eng::Ref<eng::GameObject> mission;
  eng::Ref<eng::GameObject> levelsel;
  std::vector<eng::Ref<eng::Button>> b;          // one per stage; b[0] is always open
  std::vector<eng::Ref<eng::Button>> mis;        // one per group; mis[0] is always open
  std::vector<eng::Ref<eng::GameObject>> level;  // the stage buttons of each group
  // Lock marks laid over the buttons of `b` and `mis`, one for one: shown while that stage or group
  // cannot be opened. Either list may be shorter or empty.
  std::vector<eng::Ref<eng::GameObject>> b_locks;
  std::vector<eng::Ref<eng::GameObject>> mis_locks;
  eng::Ref<eng::GameObject> SoundOn;
  eng::Ref<eng::GameObject> SoundOff;
  eng::Ref<eng::GameObject> loding;
  std::string rate_link;       // the store page of a game we recommend
  std::string developer_link;  // the developer's page of the store

  void on_create() override;
  void start() override;

  void Play();
  void BackMission();
  void BackMain();
  void MissionLevel(int a);
  void setlevel(int a);
  void SoundOnn();
  void SoundOf();
  void RateUs();
  void MoreDev();
  void Quit();
  eng::Sequence Loading();

  static void describe(eng::ClassBuilder<levelSelection>& c);

 private:
  void show_sound(bool on);
};

}  // namespace game
