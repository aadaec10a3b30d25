#pragma once

#include "mediation/ports/mediation_host.h"

namespace Kerbside {

// Answers mediation from the kit's settings and the saved record.
class KitMediationHost final : public IMediationHost {
 public:
  bool IsAdvertisementsEnabled() const override;
  bool IsRemoveAdsPurchased() const override;
  void RecordRemoveAdsPurchase() override;
};

}  // namespace Kerbside
