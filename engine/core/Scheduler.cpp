/*
 * Runs named operations after a delay and resumes coroutine sequences for components. invoke and
 * start queue the work; run_due then handles operations first and sequences second, and advance
 * resumes one sequence and works out when it is next due. Cancelled and finished entries are
 * marked dead and stay listed until compact runs at the end of run_due, so callbacks can add or
 * cancel entries while the loops walk the lists.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"

namespace eng {

// A negative delay counts as zero, and even then the call waits for run_due. At time 10, a delay
// of 2 with a repeat of 0.5 comes due at 12, 12.5 and 13; a repeat of zero or less means one call.
void Scheduler::invoke(Component& owner, std::string_view op, double delay, double repeat) {
  const ClassInfo* cls = owner.class_info();
  const OpInfo* info = cls ? cls->op(op) : nullptr;
  if (!info) {
    app_.log().debug("invoke: no operation " + std::string(op) + " on " + owner.game_object().path());
    return;
  }
  auto e = std::make_unique<Invoke>();
  e->owner = Ref<Component>(&owner);
  e->key = &owner;
  e->name = std::string(op);
  e->op = info;
  e->due = app_.clock().time + std::max(0.0, delay);
  e->repeat = repeat;
  invokes_.push_back(std::move(e));
}

// An empty op matches all of the owner's operations. key is compared only as an address, so the
// handle test keeps a removed component's entry from matching a new component at that address.
void Scheduler::cancel_invoke(const Component& owner, std::string_view op) {
  for (auto& e : invokes_)
    if (e->key == &owner && e->owner && (op.empty() || e->name == op)) e->dead = true;
}

bool Scheduler::is_invoking(const Component& owner, std::string_view op) const {
  for (const auto& e : invokes_)
    if (!e->dead && e->key == &owner && e->owner && (op.empty() || e->name == op)) return true;
  return false;
}

void Scheduler::start(Component& owner, std::string_view name, Sequence seq) {
  if (!seq.valid()) return;
  // A sequence on an inactive object does not start (the object cannot run sequences).
  if (!owner.game_object().active_in_hierarchy() || owner.removing()) {
    app_.log().debug("sequence " + std::string(name) + " not started: " + owner.game_object().path() +
                     " is inactive");
    return;
  }
  auto r = std::make_unique<Running>();
  r->owner = Ref<Component>(&owner);
  r->key = &owner;
  r->name = std::string(name);
  r->seq = std::move(seq);
  Running* raw = r.get();
  // Listed before its first resume so that stop and is_running, called from the body, can find it.
  // Entries are held by pointer, so raw survives growth of the vector.
  running_.push_back(std::move(r));
  // A sequence runs at once up to its first wait.
  if (!advance(*raw)) raw->dead = true;
}

void Scheduler::stop(const Component& owner, std::string_view name) {
  for (auto& r : running_) {
    if (r->dead || r->key != &owner || !(name.empty() || r->name == name)) continue;
    r->dead = true;
    // The coroutine frame goes now (nothing of it may run once its owner is told to stop), unless
    // it is the one running: that one goes as soon as it yields.
    if (r.get() != current_) r->seq = Sequence();
  }
}

bool Scheduler::is_running(const Component& owner, std::string_view name) const {
  for (const auto& r : running_)
    if (!r->dead && r->key == &owner && r->owner && (name.empty() || r->name == name)) return true;
  return false;
}

size_t Scheduler::sequence_count() const {
  return static_cast<size_t>(
      std::count_if(running_.begin(), running_.end(), [](const auto& r) { return !r->dead; }));
}

bool Scheduler::advance(Running& r) {
  Component* owner = r.owner.get();
  if (!owner) return false;
  bool ok = true;
  // A running sequence can start another, which nests advance, so the outer one is put back
  // afterwards.
  Running* outer = current_;
  current_ = &r;
  app_.guarded(*owner, "sequence", [&] {
    r.seq.resume();
    if (auto err = r.seq.take_error()) {
      ok = false;
      std::rethrow_exception(err);
    }
  });
  current_ = outer;
  if (!ok || r.seq.done() || r.dead) {
    r.seq = Sequence();
    return false;
  }
  const WaitSpec& w = r.seq.wait();
  const Clock& c = app_.clock();
  switch (w.kind) {
    case WaitKind::GameTime:
      // Counted from now, not from the old due time: a sequence due at 5 but woken at 5.02 ends
      // its next one-second wait at 6.02.
      r.due_game = c.time + w.seconds;
      break;
    case WaitKind::RealTime:
      r.due_real = c.real_time + w.seconds;
      break;
    case WaitKind::Frame:
    case WaitKind::Until:
    case WaitKind::None:
      r.due_frame = c.frame_count + 1;
      break;
  }
  return true;
}

void Scheduler::run_due() {
  const Clock& c = app_.clock();
  // Operations: those due now, in the order they were asked for; a repeating one is due again.
  const size_t n_inv = invokes_.size();
  // The count is fixed beforehand, so operations queued by these calls wait for the next pass.
  for (size_t i = 0; i < n_inv; ++i) {
    Invoke& e = *invokes_[i];
    if (e.dead) continue;
    Component* owner = e.owner.get();
    if (!owner || owner->removing()) {
      e.dead = true;
      continue;
    }
    if (e.due > c.time + 1e-9) continue;
    // Settled before the call, so an operation that cancels itself stays cancelled. Adding to the
    // old due time keeps lateness from building up, with at most one call per pass.
    if (e.repeat > 0) {
      e.due += e.repeat;
    } else {
      e.dead = true;
    }
    const OpInfo* op = e.op;
    app_.guarded(*owner, e.name.c_str(), [&] { op->call(*owner, Value{}); });
  }
  // Sequences that were waiting before this phase began and are due now.
  const size_t n_seq = running_.size();
  for (size_t i = 0; i < n_seq; ++i) {
    Running& r = *running_[i];
    if (r.dead) continue;
    if (!r.owner || r.owner->removing()) {
      r.dead = true;
      r.seq = Sequence();
      continue;
    }
    const WaitSpec& w = r.seq.wait();
    bool due = false;
    switch (w.kind) {
      case WaitKind::GameTime:
        due = c.time + 1e-9 >= r.due_game;
        break;
      case WaitKind::RealTime:
        due = c.real_time + 1e-9 >= r.due_real;
        break;
      case WaitKind::Frame:
      case WaitKind::None:
        due = c.frame_count >= r.due_frame;
        break;
      case WaitKind::Until:
        // The condition is first asked in the frame after the wait began; an empty one never comes
        // due.
        due = c.frame_count >= r.due_frame && w.until && w.until();
        break;
    }
    if (!due) continue;
    if (!advance(r)) {
      r.dead = true;
      r.seq = Sequence();
    }
  }
  compact();
}

void Scheduler::compact() {
  std::erase_if(invokes_, [](const auto& e) { return e->dead; });
  std::erase_if(running_, [](const auto& r) { return r->dead; });
}

}  // namespace eng
