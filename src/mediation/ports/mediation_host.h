#pragma once

namespace Kerbside {

// What mediation needs from the game that carries it.
class IMediationHost {
 public:
  virtual ~IMediationHost() = default;

  virtual bool IsAdvertisementsEnabled() const = 0;
  virtual bool IsRemoveAdsPurchased() const = 0;
  // Sets the flag and saves it.
  virtual void RecordRemoveAdsPurchase() = 0;
};

}  // namespace Kerbside
