#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/facility.h"
#include "engine/core/timer_queue.h"

namespace Kerbside {

struct DelayedCall;

// Owns the pending named calls of one component. Times are scaled seconds.
class DelayedCallSet {
 public:
  DelayedCallSet() = default;
  DelayedCallSet(const DelayedCallSet&) = delete;
  DelayedCallSet& operator=(const DelayedCallSet&) = delete;

  void Add(std::string_view name, double delay, std::optional<double> interval,
           std::function<void()> action);
  bool Contains(std::string_view name) const;
  void Cancel(std::string_view name);
  void CancelAll();

 private:
  friend class DelayedCallScheduler;

  template <class Predicate>
  void CancelIf(Predicate matches);

  std::vector<std::shared_ptr<DelayedCall>> _calls;
};

class DelayedCallScheduler : public Facility<DelayedCallScheduler> {
 public:
  // A call runs at most once here; what these calls schedule waits for the next frame.
  void RunDue();

 private:
  friend class DelayedCallSet;

  TimerQueue<DelayedCall> _timers{TimeBase::Scaled};
  std::vector<Ref<DelayedCall>> _due;
};

}  // namespace Kerbside
