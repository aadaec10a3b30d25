#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ref.h"

namespace Kerbside {

// Targets that wait for a time to come. Waiting costs nothing per frame, and a target cancels its
// wait by dying.
template <class T>
class TimerQueue {
 public:
  explicit TimerQueue(TimeBase base) : _base(base) {}

  void Add(Ref<T> target, double dueTime) {
    if (_heap.size() >= _sweepSize) Sweep();
    _heap.push_back({dueTime, _nextOrder++, std::move(target)});
    std::ranges::push_heap(_heap, IsLater);
  }

  // Appends what is due: earliest first, and in the order of adding among equals.
  void TakeDue(std::vector<Ref<T>>& due) {
    while (!_heap.empty() && Clock::HasReached(_heap.front().DueTime, _base)) {
      std::ranges::pop_heap(_heap, IsLater);
      due.push_back(std::move(_heap.back().Target));
      _heap.pop_back();
    }
  }

 private:
  struct Entry {
    double DueTime;
    uint64_t Order;
    Ref<T> Target;
  };

  static constexpr size_t SmallestSweepSize = 64;

  static bool IsLater(const Entry& a, const Entry& b) {
    return std::tie(a.DueTime, a.Order) > std::tie(b.DueTime, b.Order);
  }

  // Cancelled waits would otherwise pile up while time stands still.
  void Sweep() {
    std::erase_if(_heap, [](const Entry& entry) { return !entry.Target; });
    std::ranges::make_heap(_heap, IsLater);
    _sweepSize = std::max(SmallestSweepSize, 2 * _heap.size());
  }

  TimeBase _base;
  std::vector<Entry> _heap;
  uint64_t _nextOrder = 0;
  size_t _sweepSize = SmallestSweepSize;
};

}  // namespace Kerbside
