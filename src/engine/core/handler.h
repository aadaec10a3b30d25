#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/ref.h"

namespace Kerbside {

// Something to call, with the owner whose death silences it.
//
//   Handler(this, &Door::Open)                        a method
//   Handler(door, [](Door& d) { d.Turn(90); })        a callable that is given its owner
//   Handler(this, [this] { ... })                     a callable that only has an owner
//   Handler(&Function)                                no owner: always called
//
// The owner is a pointer, a reference or a Ref. Each form takes all of the arguments or none.
// Handlers made of the same owner and method, or of the same function, are equal; one made of a
// lambda equals nothing. When an object is copied, owners and captured Refs follow into the copy,
// but a captured `this` cannot.
template <class... Arguments>
class Handler {
 public:
  Handler() = default;

  template <class Owner, class Callable>
  Handler(Owner&& owner, Callable callable)
      : Handler(Ref(std::forward<Owner>(owner)), std::move(callable), Owned()) {}

  template <class Callable>
  Handler(Callable callable) requires(!std::same_as<Callable, Handler> &&
                                      (std::invocable<Callable&, const Arguments&...> ||
                                       std::invocable<Callable&>))
      : _identity(IdentityOf(callable)) {
    if (IsNull(callable)) return;
    _call = [callable](Tracked*, const Arguments&... arguments) mutable {
      CallWithOrWithout(callable, arguments...);
    };
  }

  // False for an empty handler and for one whose owner is dead.
  explicit operator bool() const { return _call && (_owner || !_owner.TrackingKey().Slot); }

  // Does nothing when the handler tests false. Exceptions reach the caller.
  void operator()(const Arguments&... arguments) const {
    if (*this) _call(_owner.Get(), arguments...);
  }

  bool operator==(const Handler& other) const {
    return _identity.Type && other._identity.Type && *_identity.Type == *other._identity.Type &&
           _identity.Bytes == other._identity.Bytes &&
           _owner.TrackingKey() == other._owner.TrackingKey();
  }

 private:
  struct Owned {};
  // The bytes of a pointer to a virtual method name only a slot, so its type counts too.
  struct Identity {
    const std::type_info* Type = nullptr;  // null for a lambda
    std::array<std::byte, sizeof(void (Owned::*)())> Bytes{};
  };

  template <class Owner, class Callable>
  Handler(const Ref<Owner>& owner, Callable callable, Owned) : _identity(IdentityOf(callable)) {
    if (!owner || IsNull(callable)) return;
    _owner = Ref<Tracked>::Cast(owner.TrackingKey().Slot->Target);
    _call = [callable](Tracked* target, const Arguments&... arguments) mutable {
      if constexpr (std::invocable<Callable&, Owner&, const Arguments&...>) {
        std::invoke(callable, *Ref<Owner>::Cast(target), arguments...);
      } else if constexpr (std::invocable<Callable&, Owner&>) {
        std::invoke(callable, *Ref<Owner>::Cast(target));
      } else {
        CallWithOrWithout(callable, arguments...);
      }
    };
  }

  template <class Callable>
  static void CallWithOrWithout(Callable& callable, const Arguments&... arguments) {
    if constexpr (std::invocable<Callable&, const Arguments&...>) {
      callable(arguments...);
    } else {
      callable();
    }
  }

  template <class Callable>
  static bool IsNull(const Callable& callable) {
    if constexpr (std::is_class_v<Callable> && !requires { callable.target_type(); }) {
      return false;
    } else {
      return !callable;  // a pointer or a std::function
    }
  }

  template <class Callable>
  static Identity IdentityOf(const Callable& callable) {
    Identity identity{};
    if constexpr (std::is_member_pointer_v<Callable> || std::is_pointer_v<Callable>) {
      identity.Type = &typeid(Callable);
      std::memcpy(identity.Bytes.data(), &callable, sizeof(callable));
    }
    return identity;
  }

  Ref<Tracked> _owner;
  Identity _identity{};
  std::function<void(Tracked*, const Arguments&...)> _call;
};

}  // namespace Kerbside
