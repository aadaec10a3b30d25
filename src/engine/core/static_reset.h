#pragma once

#include <functional>
#include <utility>

namespace Kerbside {

// Has every engine put static state back before anything else happens, so that each run in a
// process starts like the first. Define one at namespace scope, after the state and in the same
// source file; it is then linked whenever the state is. A static Ref needs none, as it dies with
// its target.
//
//   const StaticReset resetScores(Scores::Best, Scores::Names);   back to their first values
//   const StaticReset resetQueue(&Queue::ResetStatics);           or by a function
//
// Resets run in no particular order and must not use the engine.
class StaticReset {
 public:
  explicit StaticReset(std::function<void()> reset) { Register(std::move(reset)); }

  template <class... Variables>
  explicit StaticReset(Variables&... variables) {
    (Register([&variable = variables, first = variables] { variable = first; }), ...);
  }

  static void RunAll();

 private:
  static void Register(std::function<void()> reset);
};

}  // namespace Kerbside
