// The first mission's tutorial for a first-time player: hides the controls, then teaches zoom, aim
// and fire one at a time with a pointing hand, an arrow and a typed instruction line, and reports
// each step to analytics. Sits on the briefing object and is switched on when the briefing closes.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class TutorialLevel;

// The game's static fields of the tutorial.
struct TutorialLevelStatics {
  eng::Ref<TutorialLevel> instance;  // set before its first frame
};

class TutorialLevel : public eng::Component {
 public:
  static constexpr float kObjectFalseDelay = 0.2f;
  static constexpr float kSetTutorialDelay = 1.5f;
  static constexpr float kSliderOnDelay = 0.5f;
  static constexpr float kRotationObjectOnDelay = 0.1f;
  // The zoom step passes once the slider is strictly above this value.
  static constexpr float kZoomThreshold = 0.5f;
  // The aiming ray's reach from the main camera.
  static constexpr float kAimRayLength = 1500.0f;
  // Which line of texts_of_aniamtions each step types.
  static constexpr int kZoomText = 0;
  static constexpr int kAimText = 1;
  static constexpr int kFireText = 2;

  eng::Ref<eng::GameObject> ObjectOfTutorial;
  eng::Ref<eng::GameObject> RotationObject;
  eng::Ref<eng::GameObject> Slider;  // the zoom slider's object; its slider widget is read
  eng::Ref<eng::GameObject> StealthButton;
  eng::Ref<eng::GameObject> FireButton;
  eng::Ref<eng::GameObject> Hand;
  eng::Ref<eng::GameObject> StealthText;
  eng::Ref<eng::GameObject> StealthArrow;
  eng::Ref<eng::GameObject> ZoomImage;  // the zoom step counts only while it shows
  eng::Ref<eng::GameObject> FireArrow;
  eng::Ref<eng::GameObject> look_touch_pad;
  bool flag = false;      // set before the first frame, cleared when the zoom step passes
  bool flag_ray = false;  // set while the aiming step waits
  std::vector<eng::Ref<eng::Text>> texts_of_aniamtions;  // zoom, aim, fire instructions
  eng::Ref<eng::Text> text_to_animate;
  float waitseconds = 0.05f;  // one typing step

  // The tutorial of this scene once it has started, or null.
  static TutorialLevel* instance(eng::App& app);

  void start() override;
  // The zoom step.
  void update() override;
  // The aiming step.
  void fixed_update() override;

  void ObjectFalse();
  void SetTutorial();
  void SliderOn();
  void rotation_object_on();
  void rotation_object_off();
  void StealthOn();
  void play_text_anim_fun(int val);
  eng::Sequence typewriter_Effect_tutorial();

  // True while this is a first-time player's first mission and the steps are being taught.
  bool teaching() const { return teaching_; }

  static void describe(eng::ClassBuilder<TutorialLevel>& c);

 private:
  void show(const eng::Ref<eng::GameObject>& obj, bool on);
  void send_step(const char* event, const char* field);
  // Takes down the cues whose moment is over.
  void retire_cues();
  bool teaching_ = false;
  // The aiming step looks only once its cue is up, so a view already on the target cannot pass it
  // before the aim instruction has been shown.
  bool aim_cue_up_ = false;
};

}  // namespace game
