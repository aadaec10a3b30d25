#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Kerbside {

class RunningRoutine;

// A function that can wait. Calling it does nothing yet: hand the result to Component::Run, or
// `co_await` it from another routine, which then goes on the moment this one ends and receives its
// exception.
//
//   Routine Door::CloseSoon(float delay) {
//     co_await WaitSeconds(delay);
//     Close();
//   }
//
// Take parameters by value and write no routine as a lambda with captures: both would dangle after
// the first wait. g++ 12 also miscompiles `co_await` inside a condition or around aggregate
// temporaries, lambdas and ternaries, so let it stand alone and name anything intricate first.
//
// A stopped routine only has its locals destroyed: use Finally for what must be done in any case.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* Runner = nullptr;
    Frame Caller;
    std::exception_ptr Failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return _frame.done(); }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RunningRoutine;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// What a routine can `co_await`; made by the four functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime };

  explicit Wait(Kind kind, double seconds = 0) : _kind(kind), _seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

 private:
  Kind _kind;
  double _seconds;
};

// Also at time scale 0. To wait for a condition: `while (!IsReady()) co_await WaitNextFrame();`
inline Wait WaitNextFrame() { return Wait(Wait::Kind::NextFrame); }
// After this frame has been drawn; begun during the end of a frame, the end of the next one.
inline Wait WaitEndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
// A timed wait, even of 0 s, ends no earlier than the next frame.
inline Wait WaitSeconds(double seconds) { return Wait(Wait::Kind::ScaledTime, seconds); }
inline Wait WaitRealSeconds(double seconds) { return Wait(Wait::Kind::RealTime, seconds); }

}  // namespace Kerbside
