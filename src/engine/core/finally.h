#pragma once

#include <functional>
#include <utility>

#include "engine/core/log.h"

namespace Kerbside {

// Runs an action when its scope ends, however that is: also when the routine it stands in is
// stopped. Unlike in any other destructor, an exception there is only logged.
class Finally {
 public:
  explicit Finally(std::function<void()> action) : _action(std::move(action)) {}
  ~Finally() { Guarded("a clean-up", _action); }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  std::function<void()> _action;
};

}  // namespace Kerbside
