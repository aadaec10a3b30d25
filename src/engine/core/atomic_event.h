#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/atomic_snapshot.h"
#include "engine/core/handler.h"

namespace Kerbside {

// An ordered list of handlers that any thread may change or raise, without a lock. Add and Remove
// take whatever a Handler is made of.
//
// A raise calls the handlers present when it starts, on the raiser's thread; they may change the
// event, raise it again or destroy it. Unlike with an Event, their exceptions reach the raiser.
// Handlers are copied at every change, so a lambda keeps no state of its own.
template <class... Arguments>
class AtomicEvent {
 public:
  using Listener = Handler<Arguments...>;

  // A handler added twice runs twice.
  template <class... Parts>
  void Add(Parts&&... parts) {
    const Listener listener(std::forward<Parts>(parts)...);
    _listeners.Update([&](List& list) {
      list.push_back(listener);
      std::erase_if(list, [](const Listener& entry) { return !entry; });
    });
  }

  // Removes the handler's most recent entry, if it has one.
  template <class... Parts>
  void Remove(Parts&&... parts) {
    const Listener listener(std::forward<Parts>(parts)...);
    _listeners.Update([&](List& list) {
      const auto entry = std::find(list.rbegin(), list.rend(), listener);
      if (entry != list.rend()) list.erase(std::prev(entry.base()));
    });
  }

  // For a subscriber that must never hold two entries: removes, and then adds.
  template <class... Parts>
  void AddOnce(Parts&&... parts) {
    const Listener listener(std::forward<Parts>(parts)...);
    Remove(listener);
    Add(listener);
  }

  void RemoveAllListeners() {
    _listeners.Update([](List& list) { list.clear(); });
  }

  void Raise(const Arguments&... arguments) const {
    ForEachListener([&](const Listener& listener) { listener(arguments...); });
  }

 protected:
  template <class Call>
  void ForEachListener(const Call& call) const {
    if (const auto listeners = _listeners.Read()) std::ranges::for_each(*listeners, call);
  }

 private:
  using List = std::vector<Listener>;

  AtomicSnapshot<List> _listeners;
};

}  // namespace Kerbside
