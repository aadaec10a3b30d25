#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Kerbside {

// Removes the owning pointers whose Tracked target has expired. Each is freed only once the list is
// whole again, because what it has captured may use the list as it goes.
template <class Owner>
void DropExpired(std::vector<Owner>& owners) {
  for (size_t i = 0; i < owners.size();) {
    if (owners[i]->IsAlive()) {
      ++i;
      continue;
    }
    const Owner expired = std::move(owners[i]);
    owners.erase(owners.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Kerbside
