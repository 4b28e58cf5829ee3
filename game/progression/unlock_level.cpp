/*
 * Sorts the missions into cleared, current and locked by the stored count and shows the matching
 * button objects. start does this once, first hiding everything and then switching on what
 * applies; the two setters only write the chosen mission to the store and load nothing.
 */
#include "game/progression/unlock_level.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

namespace {

// Indices outside the list are ignored, so the four lists may differ in length.
void show_at(const unlock_level::Items& list, int i, bool on) {
  if (i >= 0 && i < static_cast<int>(list.size())) set_active(list[static_cast<size_t>(i)], on);
}

}  // namespace

void unlock_level::start() {
  PrefsStore& prefs = app().prefs();
  // A full count of 22 becomes 21, which keeps the last mission, index 21, as the current one.
  if (prefs.get_int(keys::level_complete) == kMissions) prefs.set_int(keys::level_complete, kMissions - 1);
  // A count below 0 reads as a fresh list; one past the buttons leaves every one cleared and none
  // current.
  const int c = std::max(0, prefs.get_int(keys::level_complete));
  const int n = static_cast<int>(
      std::max({lock_btn.size(), current_btn.size(), cleared_btn.size(), locked_btn.size()}));
  // The passes below never hide a current_btn, so this one has to clear them all.
  for (const Items* list : {&lock_btn, &current_btn, &cleared_btn, &locked_btn})
    for (int i = 0; i < n; ++i) show_at(*list, i, false);
  // With 5 cleared out of 22, indices 6 to 21 are locked, 0 to 4 cleared and 5 current.
  for (int a = c + 1; a < n; ++a) {
    show_at(lock_btn, a, true);
    show_at(locked_btn, a, true);
    show_at(cleared_btn, a, false);
  }
  for (int i = 0; i < std::min(c, n); ++i) {
    show_at(lock_btn, i, false);
    show_at(locked_btn, i, false);
    show_at(cleared_btn, i, true);
  }
  if (c < n) {
    show_at(lock_btn, c, false);
    show_at(cleared_btn, c, false);
    show_at(current_btn, c, true);
  }
}

void unlock_level::set_level_name(std::string name) { app().prefs().set_string(keys::level_name, name); }
void unlock_level::set_level_number(int n) { app().prefs().set_int(keys::level_num, n); }

void unlock_level::describe(ClassBuilder<unlock_level>& c) {
  using U = unlock_level;
  c.field("lock_btn", &U::lock_btn)
      .field("current_btn", &U::current_btn)
      .field("cleared_btn", &U::cleared_btn)
      .field("locked_btn", &U::locked_btn);
  c.op("set_level_name", &U::set_level_name).op("set_level_number", &U::set_level_number);
}

}  // namespace game
