// Operations scheduled by name on the game clock, and running timed sequences, per App.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace eng {

class App;
class Component;
struct OpInfo;

class Scheduler {
 public:
  explicit Scheduler(App& app) : app_(app) {}

  void invoke(Component& owner, std::string_view op, double delay, double repeat = -1);
  void cancel_invoke(const Component& owner, std::string_view op);  // empty name: all of the owner's
  bool is_invoking(const Component& owner, std::string_view op) const;

  void start(Component& owner, std::string_view name, Sequence seq);
  void stop(const Component& owner, std::string_view name);  // empty name: all of the owner's
  // The owner is being deactivated or removed: its sequences end here.
  void stop_all_of(const Component& owner) { stop(owner, {}); }
  bool is_running(const Component& owner, std::string_view name) const;
  size_t sequence_count() const;

  // Phase 5 of the frame: due operations, then due sequences.
  void run_due();

 private:
  struct Invoke {
    Ref<Component> owner;
    const Component* key;
    std::string name;
    const OpInfo* op;
    double due;
    double repeat;
    bool dead = false;
  };
  struct Running {
    Ref<Component> owner;
    const Component* key;
    std::string name;
    Sequence seq;
    double due_game = 0, due_real = 0;
    int64_t due_frame = 0;
    bool dead = false;
  };
  // Runs the sequence up to its next wait and records when it is due again; false once it ended.
  bool advance(Running& r);
  void compact();

  App& app_;
  // Boxed so that entries added while one runs never move the running one.
  std::vector<std::unique_ptr<Invoke>> invokes_;
  std::vector<std::unique_ptr<Running>> running_;
  Running* current_ = nullptr;
};

}  // namespace eng
