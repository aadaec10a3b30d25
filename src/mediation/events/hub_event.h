#pragma once

#include "engine/core/atomic_event.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "shared/kit_log.h"

namespace Kerbside {

template <class... Arguments>
class Raiser;

// One event of ZelvoraEvents. Anyone may subscribe, from any thread; only its Raiser raises it. It
// lives for the process, and is emptied when an engine starts.
template <class... Arguments>
class HubEvent : private AtomicEvent<Arguments...> {
  using Base = AtomicEvent<Arguments...>;

 public:
  using Base::Add;
  using Base::AddOnce;
  using Base::Remove;

 private:
  friend class Raiser<Arguments...>;

  // No subscriber can break the raiser, or the subscribers after it.
  void InvokeSafely(const Arguments&... arguments) const {
    this->ForEachListener([&](const auto& listener) { TryInvoke(listener, arguments...); });
  }

  static void TryInvoke(const Handler<Arguments...>& listener, const Arguments&... arguments) {
    try {
      listener(arguments...);
    } catch (...) {
      ZVLog::Error("Zelvora event subscriber failed: {0}",
                   DescribeException(std::current_exception()));
    }
  }

  StaticReset _reset{[this] { this->RemoveAllListeners(); }};
};

// A function that does nothing but raise one event.
template <class... Arguments>
class Raiser {
 public:
  explicit constexpr Raiser(const HubEvent<Arguments...>& event) : _event(&event) {}

  void operator()(const Arguments&... arguments) const { _event->InvokeSafely(arguments...); }

 private:
  const HubEvent<Arguments...>* _event;
};

}  // namespace Kerbside
