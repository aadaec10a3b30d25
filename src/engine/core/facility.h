#pragma once

#include <typeinfo>

namespace Kerbside {

[[noreturn]] void ThrowNoEngine(const std::type_info& facility);
[[noreturn]] void ThrowSecondEngine();

// Base of the things an engine has exactly one of. The engine owns the object and drives it through
// its member functions; scripts see only the static ones, which reach it through Current(). Nothing
// is therefore left over from one engine to the next. Main thread only, unless a facility says so.
template <class T>
class Facility {
 public:
  Facility(const Facility&) = delete;
  Facility& operator=(const Facility&) = delete;

 protected:
  Facility() {
    if (_current) ThrowSecondEngine();
    _current = this;
  }
  ~Facility() { _current = nullptr; }

  static T& Current() {
    if (!_current) ThrowNoEngine(typeid(T));
    return static_cast<T&>(*_current);
  }

 private:
  static inline Facility* _current = nullptr;
};

}  // namespace Kerbside
