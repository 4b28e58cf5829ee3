/*
 * Finds the scene object named by names::Trigger, keeps it in `ta` and gives it the player tag;
 * start() tries first, then update() repeats the search until one attempt succeeds.
 */
#include "game/rules/sample.h"

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/common/SceneNames.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

bool sample::try_mark() {
  GameObject* trigger = app().find(names::Trigger);
  if (!trigger) return false;
  ta = trigger;
  trigger->set_tag(std::string(tags::Player));
  // Ends the search, so a later object of that name isn't tagged.
  done_ = true;
  return true;
}

void sample::start() { try_mark(); }

void sample::update() {
  if (!done_) try_mark();
}

void sample::describe(ClassBuilder<sample>& c) { c.field("ta", &sample::ta); }

}  // namespace game
