/*
 * Turns removed persons and tagged entries into one mission result in the store. While check is
 * set, update() passes the subclass's rules() to run_rules(), which tests each with holds().
 * Entries come through on_trigger_enter() instead. Both paths end in report(), where temp lets
 * only the first result through until start() resets it.
 */
#include "game/characters/watchers1/FirstGenerationWatcher.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/UiSteps.h"
#include "game/mission/setup/level_loading.h"  // the failure is explained
#include "game/rules/level_failed_complete.h"

namespace game {

using namespace eng;

// Without was_set() a person never wired in would count as gone from the first frame.
bool FirstGenerationWatcher::gone(const Ref<GameObject>& person) { return person.was_set() && !person; }

void FirstGenerationWatcher::write_result(App& app, bool complete) {
  app.prefs().set_string(keys::level_failed_complete, complete ? keys::level_failed_complete_complete
                                                               : keys::level_failed_complete_failed);
}

// Sets only the flag and the text; the result key is written separately, by report().
void FirstGenerationWatcher::explain_failure(App& app, std::string_view reason) {
  level_loading::statics(app).failed = true;
  if (auto* screen = app.find_object_of_type<level_failed_complete>())
    write(screen->failed_text, std::string(reason));
}

void FirstGenerationWatcher::start() {
  check = true;
  temp = false;
}

bool FirstGenerationWatcher::report(bool complete) {
  if (temp) return false;
  temp = true;
  write_result(app(), complete);
  return true;
}

bool FirstGenerationWatcher::holds(const Rule& r) {
  // Without this test a rule with all set and no persons would hold at once.
  if (r.persons.empty()) return false;
  for (const Ref<GameObject>* p : r.persons) {
    // With one of three persons gone, a rule with all false holds here, while one with all true
    // fails at the first person still present.
    const bool g = gone(*p);
    if (r.all && !g) return false;
    if (!r.all && g) return true;
  }
  return r.all;
}

void FirstGenerationWatcher::run_rules(const std::vector<Rule>& list) {
  for (const Rule& r : list) {
    // Ends the pass once a result exists, whether from an earlier rule in this list or from an
    // entry, which leaves check set.
    if (temp) return;
    if (holds(r)) {
      check = false;
      report(r.complete);
    }
  }
}

void FirstGenerationWatcher::update() {
  if (check) run_rules(rules());
}

void FirstGenerationWatcher::on_trigger_enter(Collider& other) {
  std::string_view tag = failing_entry();
  // The order matters: report() runs only for a matching tag, and the reason is shown only if this
  // entry wrote the result.
  if (!tag.empty() && other.game_object().compare_tag(tag) && report(false))
    explain_failure(app(), entry_reason());
}

void FirstGenerationWatcher::describe(ClassBuilder<FirstGenerationWatcher>& c) {
  c.field("check", &FirstGenerationWatcher::check).field("temp", &FirstGenerationWatcher::temp);
}

}  // namespace game
