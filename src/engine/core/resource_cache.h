#pragma once

#include <unordered_map>

#include "engine/core/tracked.h"

namespace Kerbside {

// Keeps a device's copy of a mesh, texture or clip for as long as that lives.
template <class Copy>
class ResourceCache {
 public:
  // Makes a default Copy on first use.
  Copy& For(const Tracked& resource) { return _copies[resource.TrackingKey()]; }

  void DropTheDead() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.first.IsAlive(); });
  }

 private:
  struct Hash {
    size_t operator()(const RefKey& key) const { return std::hash<const RefSlot*>()(key.Slot); }
  };

  std::unordered_map<RefKey, Copy, Hash> _copies;
};

}  // namespace Kerbside
