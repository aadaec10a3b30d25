#pragma once

#include <vector>

#include "engine/core/tracked.h"

namespace Kerbside {

// Lets a group of objects be copied with their ordinary copy constructors. While the scope is open,
// copying a Ref to one of the originals gives a Ref to that original's copy, whether the copy has
// been made yet or not, and however deep the Ref lies in containers, records or lambda captures.
class CopyScope {
 public:
  explicit CopyScope(const std::vector<const Tracked*>& originals);
  ~CopyScope();
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;

  static bool IsOpen() { return _open != nullptr; }
  static RefKey Redirect(RefKey key) { return _open ? _open->Find(key) : key; }

 private:
  struct Pair {
    RefKey Original;
    RefKey Copy;
  };

  RefKey Find(RefKey key) const;

  static inline constinit thread_local const CopyScope* _open = nullptr;
  const CopyScope* _outer;
  std::vector<Pair> _pairs;  // ordered by the original's slot
};

}  // namespace Kerbside
