/*
 * Reserves a slot for each copy before copying starts, so a Ref can point to a copy that does not
 * exist yet. Nested scopes form a chain through _open, and only the innermost is searched.
 */
#include "engine/core/copy_scope.h"

#include <algorithm>

namespace Kerbside {
namespace {

constexpr auto OriginalSlot = [](const auto& pair) { return pair.Original.Slot; };

}  // namespace

CopyScope::CopyScope(const std::vector<const Tracked*>& originals) : _outer(_open) {
  _pairs.reserve(originals.size());
  for (const Tracked* original : originals) {
    RefSlot& slot = RefSlot::Acquire();
    _pairs.push_back({original->TrackingKey(), {&slot, slot.Generation}});
  }
  std::ranges::sort(_pairs, {}, OriginalSlot);
  _open = this;
}

CopyScope::~CopyScope() {
  _open = _outer;
  for (const Pair& pair : _pairs) {
    // A slot still without a target was never taken up by a copy.
    const bool wasNeverCopied = pair.Copy.IsAlive() && !pair.Copy.Slot->Target;
    if (wasNeverCopied) pair.Copy.Slot->Release();
  }
}

RefKey CopyScope::Find(RefKey key) const {
  const auto pair = std::ranges::lower_bound(_pairs, key.Slot, {}, OriginalSlot);
  // The search compares slots only, so the whole key must still match.
  return pair != _pairs.end() && pair->Original == key ? pair->Copy : key;
}

}  // namespace Kerbside
