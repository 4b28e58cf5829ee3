// The getaway car of mission 17 once a shot has hit it: nothing before that, then the wheels stop,
// the hint replaces the target line, the door opens and the criminals get out on their timetable.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/RotationTween.h"
#include "game/characters/scripts/Level17.h"
#include "game/characters/vehicles/RotateTyre.h"
#include "game/mission/setup/level_loading.h"
#include "game/rules/mission_briefing_script.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

using eng::GameObject;

// Builds the getaway car with its script switched off; switching it on plays the part of the shot
// that hits. From then on the script stops the wheels, swaps the texts, opens the door and shows
// the four targets by time. The objects start in the state before the hit, so each change seen
// later comes from the script.
class Level17Test : public ScriptScene {
 protected:
  Level17Test() {
    // These two classes join the registry before build() so that the scene is made with them
    // known.
    registry().add<RotateTyre>("RotateTyre");
    registry().add<level_loading>("level_loading");
    build();
    auto& briefing = app().create_object("briefing").add_component<mission_briefing_script>();
    // The briefing and the loader serve here just as holders of the two text objects, so both are
    // disabled.
    briefing.set_enabled(false);
    briefing.TargetText = target_text_ = &app().create_object("TargetText");
    auto& loading = app().create_object("loading").add_component<level_loading>();
    loading.set_enabled(false);
    loading.level17_text = hint_ = &app().create_object("level17_text");
    hint_->set_active(false);

    GameObject& root = app().create_object("Level_17_new(Clone)");
    script_ = &root.add_component<Level17>();
    script_->set_enabled(false);
    GameObject& tyre = app().create_object("Tyre");
    // Five children, one more than the script may stop, so the test can see that the fifth keeps
    // turning.
    for (int i = 0; i < 5; ++i)
      wheels_.push_back(&app().create_object("wheel", &tyre).add_component<RotateTyre>());
    script_->Tyre = &tyre;
    script_->Door = &app().create_object("Door");
    door_ = &script_->Door->add_component<eng::RotationTween>();
    door_->to = {0, 90, 0};
    // The door's tween waits disabled until the script starts it.
    door_->set_enabled(false);
    script_->RedImage = red_ = &app().create_object("RedImage");
    for (auto* slot : {&script_->Target1, &script_->Target2, &script_->Target1_2, &script_->Target2_2}) {
      *slot = &app().create_object("target");
      (*slot)->set_active(false);
    }
  }

  // Target1, Target2, Target1_2, Target2_2 shown.
  std::vector<bool> shown() const {
    return {script_->Target1->active_self(), script_->Target2->active_self(),
            script_->Target1_2->active_self(), script_->Target2_2->active_self()};
  }

  Level17* script_ = nullptr;
  GameObject* target_text_ = nullptr;
  GameObject* hint_ = nullptr;
  GameObject* red_ = nullptr;
  eng::RotationTween* door_ = nullptr;
  std::vector<RotateTyre*> wheels_;
};

TEST_F(Level17Test, NothingHappensUntilAShotHitsTheCar) {
  // 5 s is longer than the door and the first two changes of targets take after a hit, so a
  // timetable running too early would show up here.
  run_until(5);
  EXPECT_TRUE(red_->active_self());
  EXPECT_TRUE(wheels_[0]->enabled());
  EXPECT_FALSE(door_->enabled());
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Level17Test, TheHitCarStopsItsWheelsAndTheCriminalsGetOutInTurn) {
  run_until(1);
  script_->set_enabled(true);
  step();
  EXPECT_FALSE(red_->active_self());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(wheels_[i]->enabled()) << i;
  EXPECT_TRUE(wheels_[4]->enabled()) << "only the first four children are wheels";
  EXPECT_FALSE(target_text_->active_self());
  EXPECT_TRUE(hint_->active_self());

  // Beats are counted from the end of the frame in which the script first ran.
  const double hit = now();
  struct Beat {
    double after;
    bool door;
    std::vector<bool> shown;
  };
  // The beats sit 0.1 s either side of a change: the door and Target1 come between 1.4 and 1.6 s,
  // and Target1 gives way to Target1_2, with Target2 beside it, between 4.4 and 4.6 s. By 7.6 s
  // Target2 has given way to Target2_2.
  for (const Beat& b :
       {Beat{1.4, false, {false, false, false, false}}, Beat{1.6, true, {true, false, false, false}},
        Beat{4.4, true, {true, false, false, false}}, Beat{4.6, true, {false, true, true, false}},
        Beat{7.6, true, {false, false, true, true}}}) {
    run_until(hit + b.after);
    SCOPED_TRACE(b.after);
    EXPECT_EQ(shown(), b.shown);
    // At later beats the tween may have finished, so a factor above 0 also counts as an opened
    // door.
    if (b.door)
      EXPECT_TRUE(door_->enabled() || door_->factor() > 0);
    else
      EXPECT_FALSE(door_->enabled());
  }
}

}  // namespace
}  // namespace game::testing
