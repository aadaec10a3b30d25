#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/handler.h"
#include "engine/core/log.h"

namespace Kerbside {

// An ordered list of handlers. Wire, Add and Remove take whatever a Handler is made of:
//
//   button->OnClick.Add(this, &Menu::Play);
//   button->OnClick.Remove(this, &Menu::Play);
//
// A raise calls the handlers present when it starts, wired ones first; they may change the event,
// raise it again or destroy it. One that throws is logged, and the next one runs. Main thread only.
template <class... Arguments>
class Event {
 public:
  using Listener = Handler<Arguments...>;

  Event() = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  Event& operator=(const Event& other) { return *this = Event(other); }

  // A copied scene object takes along its wiring, but not the listeners added at run time.
  Event(const Event& other)
      : _wired(other._wired ? std::make_shared<List>(*other._wired) : nullptr),
        _added(CopyScope::IsOpen() ? nullptr : other._added) {}

  // For scene builders: a listener that is part of the scene, and that no script removes.
  template <class... Parts>
  void Wire(Parts&&... parts) {
    Append(_wired, Listener(std::forward<Parts>(parts)...));
  }

  // A handler added twice runs twice.
  template <class... Parts>
  void Add(Parts&&... parts) {
    Append(_added, Listener(std::forward<Parts>(parts)...));
  }

  // Removes the handler's most recent entry, if it has one.
  template <class... Parts>
  void Remove(Parts&&... parts) {
    if (!_added) return;
    List list = *_added;
    const auto entry =
        std::find(list.rbegin(), list.rend(), Listener(std::forward<Parts>(parts)...));
    if (entry == list.rend()) return;
    list.erase(std::prev(entry.base()));
    _added = std::make_shared<List>(std::move(list));
  }

  // Wired listeners stay.
  void RemoveAllListeners() { _added = nullptr; }

  void Raise(const Arguments&... arguments) const {
    const Snapshot snapshots[] = {_wired, _added};
    for (const Snapshot& snapshot : snapshots) {
      if (!snapshot) continue;
      for (const Listener& listener : *snapshot) {
        Guarded("an event handler", [&] { listener(arguments...); });
      }
    }
  }

 private:
  using List = std::vector<Listener>;
  // A list is replaced and never changed, so a raise needs no copy of it.
  using Snapshot = std::shared_ptr<const List>;

  static void Append(Snapshot& snapshot, Listener listener) {
    List list = snapshot ? *snapshot : List();
    list.push_back(std::move(listener));
    std::erase_if(list, [](const Listener& entry) { return !entry; });
    snapshot = std::make_shared<List>(std::move(list));
  }

  Snapshot _wired;
  Snapshot _added;
};

}  // namespace Kerbside
