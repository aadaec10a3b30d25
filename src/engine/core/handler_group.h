#pragma once

#include <optional>

#include "engine/core/ref.h"

namespace Kerbside {

// An owner for handlers that are all dropped at once, whichever events they were added to:
//
//   const Ref<Tracked> owner = _handlers.Renew();
//   ad.OnClosed.Add(owner, [this] { ... });
class HandlerGroup {
 public:
  // Drops the handlers so far, and returns the owner for the next ones.
  Ref<Tracked> Renew() { return _owner.emplace(); }
  Ref<Tracked> CurrentOwner() { return _owner ? &*_owner : nullptr; }
  void Drop() { _owner.reset(); }

 private:
  class Owner final : public Tracked {
   public:
    Owner() {}
    Owner(const Owner&) = delete;
  };

  std::optional<Owner> _owner;
};

}  // namespace Kerbside
