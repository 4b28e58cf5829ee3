/*
 * Plays a timed sequence when the component starts. start hides RedImage, stops the wheels, swaps
 * the briefing's target text for the hint and schedules DoorOpen; DoorOpen then schedules MyFun,
 * and MyFun schedules MyFun1. A missing briefing, hint, wheel set or door tween is logged and the
 * sequence goes on.
 */
#include "game/characters/scripts/Level17.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/RotationTween.h"  // the door swinging open
#include "game/characters/scripts/ScriptSupport.h"
#include "game/characters/vehicles/RotateTyre.h"
#include "game/mission/setup/level_loading.h"
#include "game/rules/mission_briefing_script.h"

namespace game {

using namespace eng;

void Level17::start() {
  scripts::show(RedImage.get(), false);
  stop_wheels();
  show_hint();
  // Counted from start, the door opens at 1.5 s, MyFun runs at 4.5 s and MyFun1 at 7.5 s.
  invoke("DoorOpen", kDoorOpenDelay);
}

void Level17::stop_wheels() {
  if (!Tyre) {
    log().error("Level17 on \"" + game_object().path() + "\": no Tyre; the wheels keep turning");
    return;
  }
  // A missing child is skipped, and a wheel with several RotateTyre components has them all
  // switched off.
  for (int i = 0; i < kWheelCount; ++i)
    if (GameObject* wheel = Tyre->child(i))
      for (RotateTyre* spin : wheel->get_components<RotateTyre>()) spin->set_enabled(false);
}

// The briefing's target line gives way to the hint of this mission.
void Level17::show_hint() {
  if (mission_briefing_script* briefing = mission_briefing_script::instance(app()))
    scripts::show(briefing->TargetText.get(), false);
  else
    log().error("Level17 on \"" + game_object().path() + "\": no briefing is up; its target text stays");
  // Looked up apart from the briefing, so the hint can still appear when no briefing is up.
  level_loading* loading = level_loading::statics(app()).instance.get();
  if (loading && loading->level17_text)
    loading->level17_text->set_active(true);
  else
    log().error("Level17 on \"" + game_object().path() +
                "\": no scene set-up with a level17_text; no hint is shown");
}

void Level17::DoorOpen() {
  // Enabling the tween is what starts the swing.
  if (RotationTween* swing = Door ? Door->get_component<RotationTween>() : nullptr)
    swing->set_enabled(true);
  else
    log().error("Level17 on \"" + game_object().path() + "\": Door has no rotation tween; it stays shut");
  scripts::show(Target1.get(), true);
  invoke("MyFun", kStepDelay);
}

// Target1 gives way to Target1_2 in the same call that brings in Target2, so the second figure's
// turn overlaps the first one's.
void Level17::MyFun() {
  scripts::show(Target1.get(), false);
  scripts::show(Target1_2.get(), true);
  scripts::show(Target2.get(), true);
  invoke("MyFun1", kStepDelay);
}

// The last step: it swaps Target2 for Target2_2 and schedules nothing more.
void Level17::MyFun1() {
  scripts::show(Target2.get(), false);
  scripts::show(Target2_2.get(), true);
}

void Level17::describe(ClassBuilder<Level17>& c) {
  c.field("Smoke", &Level17::Smoke)
      .field("Path", &Level17::Path)
      .field("Tyre", &Level17::Tyre)
      .field("Target1", &Level17::Target1)
      .field("Target2", &Level17::Target2)
      .field("Target1_2", &Level17::Target1_2)
      .field("Target2_2", &Level17::Target2_2)
      .field("Door", &Level17::Door)
      .field("RedImage", &Level17::RedImage)
      .op("DoorOpen", &Level17::DoorOpen)
      .op("MyFun", &Level17::MyFun)
      .op("MyFun1", &Level17::MyFun1);
}

}  // namespace game
