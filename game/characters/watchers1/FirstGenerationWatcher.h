// What the watchers of the workshop missions share: they decide a mission by who is gone (killed
// by the player) and by what reaches a marked volume, and write "complete" or "failed" straight
// into the result key that the older result screen consumes. One result from the per-frame check
// (`check` clears) and one in all (`temp` guards every write).
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class App;
}

namespace game {

class FirstGenerationWatcher : public eng::Component {
 public:
  bool check = true;  // still watching
  bool temp = false;  // a result has been written

  void start() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  // A watched person is gone once his object has been removed; a person never wired in is not.
  static bool gone(const eng::Ref<eng::GameObject>& person);
  // Puts the result in the store's result key.
  static void write_result(eng::App& app, bool complete);
  // Tells the older result screen why the mission was lost, in place of the innocent-hurt text it
  // gives otherwise (a target that got away hurt nobody).
  static void explain_failure(eng::App& app, std::string_view reason);
  static constexpr std::string_view kGotAway = "目标已逃离";

  static void describe(eng::ClassBuilder<FirstGenerationWatcher>& c);

 protected:
  // One test of the per-frame check: the persons, whether all of them or any one must be gone,
  // and the result it writes.
  struct Rule {
    std::vector<const eng::Ref<eng::GameObject>*> persons;
    bool all = false;
    bool complete = false;
  };
  // The tests in the order they run each frame; the first that holds decides.
  virtual std::vector<Rule> rules() const { return {}; }
  // The tag whose entering the watcher's volume loses the mission, or empty.
  virtual std::string_view failing_entry() const { return {}; }
  // What the result screen says when that entry loses it.
  virtual std::string_view entry_reason() const { return kGotAway; }

  // Writes the result unless one was written: true when this one was.
  bool report(bool complete);
  // The per-frame check of `rules()`, clearing `check` with its result.
  void run_rules(const std::vector<Rule>& list);
  static bool holds(const Rule& r);
};

}  // namespace game
