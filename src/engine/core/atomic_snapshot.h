#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace Kerbside {

// A value that any thread may read or replace, without a lock. It is never changed in place, so
// what a reader got stays as it was, even after this object is gone.
template <class T>
class AtomicSnapshot {
 public:
  AtomicSnapshot() = default;
  AtomicSnapshot(const AtomicSnapshot&) = delete;
  AtomicSnapshot& operator=(const AtomicSnapshot&) = delete;
  ~AtomicSnapshot() {
    delete _current.load();
    Free(_retired.load());
  }

  // Null until the first update.
  std::shared_ptr<const T> Read() const {
    const Visit visit(*this);
    const Version* current = _current.load();
    return current ? current->Value : nullptr;
  }

  // Publishes a copy that `change(copy)` has altered. When another thread published first, that is
  // done again on a copy of its value.
  template <class Change>
  void Update(const Change& change) {
    const Visit visit(*this);
    auto next = std::make_unique<Version>();
    Version* current = _current.load();
    do {
      T value = current ? *current->Value : T();
      change(value);
      next->Value = std::make_shared<const T>(std::move(value));
    } while (!_current.compare_exchange_strong(current, next.get()));
    next.release();
    Retire(current);
  }

 private:
  struct Version {
    std::shared_ptr<const T> Value;
    Version* NextRetired = nullptr;
  };

  // A replaced version may still be in the hands of any visitor who came before its replacement.
  // Whoever takes the retired ones, and then finds that no other visitor is left, may free them.
  class Visit {
   public:
    explicit Visit(const AtomicSnapshot& host) : _host(host) { ++_host._visitors; }
    ~Visit() {
      Version* retired = _host._retired.exchange(nullptr);
      if (--_host._visitors == 0) Free(std::exchange(retired, nullptr));
      while (retired) _host.Retire(std::exchange(retired, retired->NextRetired));
    }

   private:
    const AtomicSnapshot& _host;
  };

  void Retire(Version* version) const {
    if (!version) return;
    version->NextRetired = _retired.load();
    while (!_retired.compare_exchange_weak(version->NextRetired, version)) continue;
  }

  static void Free(Version* retired) {
    while (retired) delete std::exchange(retired, retired->NextRetired);
  }

  std::atomic<Version*> _current = nullptr;
  mutable std::atomic<Version*> _retired = nullptr;
  mutable std::atomic<int> _visitors = 0;
};

}  // namespace Kerbside
