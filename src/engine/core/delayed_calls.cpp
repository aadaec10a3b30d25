/*
 * Runs named callbacks once their scaled time has come. Each set owns its calls, while the
 * scheduler keeps only Refs to them, so a cancelled call is skipped when its turn comes. RunDue
 * settles what becomes of a call before it runs the action.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/drop_expired.h"
#include "engine/core/log.h"

namespace Kerbside {

// Shared with the scheduler while it runs, because a call may cancel itself.
struct DelayedCall final : Tracked, std::enable_shared_from_this<DelayedCall> {
  using Tracked::Expire;

  DelayedCallSet* Set = nullptr;
  std::string Name;
  double DueTime = 0;
  std::optional<double> Interval;
  std::function<void()> Action;
};

void DelayedCallSet::Add(std::string_view name, double delay, std::optional<double> interval,
                         std::function<void()> action) {
  DelayedCall& call = *_calls.emplace_back(std::make_shared<DelayedCall>());
  call.Set = this;
  call.Name = name;
  call.DueTime = Clock::After(delay, TimeBase::Scaled);
  call.Interval = interval;
  call.Action = std::move(action);
  DelayedCallScheduler::Current()._timers.Add(call, call.DueTime);
}

bool DelayedCallSet::Contains(std::string_view name) const {
  return std::ranges::any_of(_calls, [&](const auto& call) { return call->Name == name; });
}

template <class Predicate>
void DelayedCallSet::CancelIf(Predicate matches) {
  for (const auto& call : _calls) {
    if (matches(*call)) call->Expire();
  }
  DropExpired(_calls);
}

void DelayedCallSet::Cancel(std::string_view name) {
  CancelIf([&](const DelayedCall& call) { return call.Name == name; });
}

void DelayedCallSet::CancelAll() {
  CancelIf([](const DelayedCall&) { return true; });
}

void DelayedCallScheduler::RunDue() {
  _timers.TakeDue(_due);
  for (const Ref<DelayedCall>& due : _due) {
    // An earlier action in this batch may have cancelled this call.
    if (!due) continue;
    const std::shared_ptr<DelayedCall> call = due->shared_from_this();
    // With an interval of 1 and a due time of 5, a run at 5.3 sets the next for 6, but a run at
    // 7.5 sets it for 7.5, so missed beats are not made up.
    if (call->Interval) {
      // Counted from when it was due, so that the beat does not drift with the frames.
      call->DueTime = std::max(Clock::Now(), call->DueTime + *call->Interval);
      _timers.Add(due, call->DueTime);
    } else {
      // Matched by address, as names may repeat. It leaves the set before its action runs, so the
      // action can add the same name again.
      call->Set->CancelIf([&](const DelayedCall& other) { return &other == call.get(); });
    }
    Guarded(call->Name, call->Action);
  }
  _due.clear();
}

}  // namespace Kerbside
