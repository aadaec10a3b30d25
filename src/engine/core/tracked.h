#pragma once

#include <atomic>
#include <cstdint>

namespace Kerbside {

class Tracked;

// Where a Ref looks its target up. Slots are reused but never freed, so a Ref of any age, even one
// from an earlier engine, can be tested safely.
struct RefSlot {
  std::atomic<uint64_t> Generation = 0;
  std::atomic<Tracked*> Target = nullptr;  // a handler may look at it from another thread
  RefSlot* NextFree = nullptr;

  static RefSlot& Acquire();
  void Release();
};

// Names one life of one slot.
struct RefKey {
  RefSlot* Slot = nullptr;
  uint64_t Generation = 0;

  bool IsAlive() const {
    return Slot && Slot->Generation.load(std::memory_order_relaxed) == Generation;
  }
  bool operator==(const RefKey&) const = default;
};

// Base of whatever a Ref can point to and whatever can own an event handler.
class Tracked {
 public:
  Tracked& operator=(const Tracked&) = delete;

  // False once the object has been destroyed, even while its memory is still in use.
  bool IsAlive() const { return _key.IsAlive(); }
  RefKey TrackingKey() const { return _key; }

 protected:
  Tracked();
  // The copy is a new target: references to the original go on pointing to the original.
  Tracked(const Tracked& original);
  virtual ~Tracked() { Expire(); }

  // Makes every reference to this object test false, ahead of its destructor.
  void Expire();

 private:
  void Occupy(RefSlot& slot);

  RefKey _key;
};

}  // namespace Kerbside
