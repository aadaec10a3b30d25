#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/copy_scope.h"
#include "engine/core/tracked.h"

namespace Kerbside {

class DeadReference : public std::logic_error {
 public:
  DeadReference(const std::type_info& target, bool wasEverSet);
};

// A reference that may be kept. It owns nothing, tests false once its target has been destroyed,
// and throws DeadReference when it is used then. T is a Tracked class or an interface of one, and
// need only be declared where a Ref<T> is stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<Tracked> U>
  Ref(U& target) requires std::convertible_to<U*, T*> : _key(target.TrackingKey()) {}

  template <std::derived_from<Tracked> U>
  Ref(U* target) requires std::convertible_to<U*, T*>
      : _key(target ? target->TrackingKey() : RefKey()) {}

  template <class U>
  Ref(const Ref<U>& other) requires std::convertible_to<U*, T*>
      : _key(CopyScope::Redirect(other._key)) {}

  Ref(const Ref& other) : _key(CopyScope::Redirect(other._key)) {}
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref& other) { return *this = Ref(other); }
  Ref& operator=(Ref&&) noexcept = default;

  // `target` seen as a T; empty when it is null or no T.
  static Ref Cast(Tracked* target) {
    Ref result;
    if (dynamic_cast<T*>(target)) result._key = target->TrackingKey();
    return result;
  }

  explicit operator bool() const { return _key.IsAlive(); }

  // Null when the target is gone. The pointer is good until the end of the frame.
  T* Get() const {
    if (!_key.IsAlive()) return nullptr;
    if constexpr (std::derived_from<T, Tracked>) {
      return static_cast<T*>(_key.Slot->Target.load(std::memory_order_relaxed));
    } else {
      return dynamic_cast<T*>(_key.Slot->Target.load(std::memory_order_relaxed));
    }
  }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) throw DeadReference(typeid(T), _key.Slot != nullptr);
    return *target;
  }

  // Equal when both name the same live target, or neither names one.
  friend bool operator==(const Ref& a, const Ref& b) { return a._key == b._key || (!a && !b); }

  RefKey TrackingKey() const { return _key; }

 private:
  template <class>
  friend class Ref;

  RefKey _key;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;

}  // namespace Kerbside
