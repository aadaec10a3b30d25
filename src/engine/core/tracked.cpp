/*
 * Hands out slots from a mutex-guarded free list and ties each Tracked to one; raising a slot's
 * generation makes the keys to its earlier life stale at once.
 */
#include "engine/core/tracked.h"

#include <mutex>

#include "engine/core/copy_scope.h"

namespace Kerbside {
namespace {

constexpr int SlotsPerBlock = 256;

constinit std::mutex freeListMutex;
constinit RefSlot* firstFree = nullptr;

}  // namespace

RefSlot& RefSlot::Acquire() {
  const std::lock_guard lock(freeListMutex);
  if (!firstFree) {
    firstFree = new RefSlot[SlotsPerBlock];
    // The last slot's NextFree stays null, which ends the list and brings on the next block.
    for (int i = 1; i < SlotsPerBlock; ++i) firstFree[i - 1].NextFree = &firstFree[i];
  }
  RefSlot& slot = *firstFree;
  firstFree = slot.NextFree;
  return slot;
}

void RefSlot::Release() {
  const std::lock_guard lock(freeListMutex);
  Generation.fetch_add(1, std::memory_order_relaxed);
  Target = nullptr;
  NextFree = firstFree;
  firstFree = this;
}

Tracked::Tracked() { Occupy(RefSlot::Acquire()); }

Tracked::Tracked(const Tracked& original) {
  RefSlot* reserved = CopyScope::Redirect(original._key).Slot;
  // A different slot without a target is taken over, so that keys already naming its present
  // generation find this copy.
  const bool isReserved = reserved != original._key.Slot && !reserved->Target;
  Occupy(isReserved ? *reserved : RefSlot::Acquire());
}

void Tracked::Occupy(RefSlot& slot) {
  slot.Target = this;
  _key = {&slot, slot.Generation.load(std::memory_order_relaxed)};
}

void Tracked::Expire() {
  // The destructor expires again after an early Expire, when the slot may already serve another
  // object.
  if (IsAlive()) _key.Slot->Release();
}

}  // namespace Kerbside
