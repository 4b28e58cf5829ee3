// Timed sequences: coroutines that a component starts by name and that resume after a wait on the
// game clock, on the real clock, after one frame, or when a condition holds. A sequence may await
// another sequence, which then runs to its end before the outer one goes on.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coro.h"

namespace eng {

enum class WaitKind { None, GameTime, RealTime, Frame, Until };

struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> until;
};

class Sequence {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    WaitSpec wait;              // meaningful on the outermost sequence only
    promise_type* root = this;  // outermost sequence of this chain
    Handle parent;              // sequence awaiting this one
    Handle leaf;                // innermost running sequence (outermost only)
    std::exception_ptr error;   // stored on the outermost sequence

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      coro::coroutine_handle<> await_suspend(Handle h) noexcept {
        promise_type& p = h.promise();
        if (p.parent) {
          p.root->leaf = p.parent;
          return p.parent;
        }
        return coro::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { root->error = std::current_exception(); }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { destroy(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  // Runs the sequence (from its start or from its current wait) until it waits or ends.
  void resume() {
    if (!h_ || h_.done()) return;
    promise_type& p = h_.promise();
    p.wait = {};
    Handle target = p.leaf ? p.leaf : h_;
    target.resume();
  }
  const WaitSpec& wait() const { return h_.promise().wait; }
  // The error that ended the sequence, if any (cleared once taken).
  std::exception_ptr take_error() { return h_ ? std::exchange(h_.promise().error, nullptr) : nullptr; }

  // Awaiting a sequence runs it inside the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <class P>
  coro::coroutine_handle<> await_suspend(coro::coroutine_handle<P> outer) noexcept {
    promise_type& op = outer.promise();
    promise_type& p = h_.promise();
    p.parent = Handle::from_promise(op);
    p.root = op.root;
    op.root->leaf = h_;
    return h_;
  }
  void await_resume() const {}

 private:
  void destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept { h.promise().root->wait = std::move(spec); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// co_await wait(s): resume after s seconds of game time (held while the time scale is 0).
inline detail::WaitAwaiter wait(double seconds) { return {{WaitKind::GameTime, seconds, nullptr}}; }
// co_await wait_real(s): resume after s seconds of real time, whatever the time scale.
inline detail::WaitAwaiter wait_real(double seconds) { return {{WaitKind::RealTime, seconds, nullptr}}; }
// co_await next_frame(): resume in the next frame.
inline detail::WaitAwaiter next_frame() { return {{WaitKind::Frame, 0, nullptr}}; }
// co_await wait_until(f): resume in the first frame in which f() holds (checked once per frame).
inline detail::WaitAwaiter wait_until(std::function<bool()> f) {
  return {{WaitKind::Until, 0, std::move(f)}};
}

}  // namespace eng
