#pragma once

#include "engine/scene/component.h"
#include "services/native/system_ui.h"

namespace Kerbside {

// Draws the dialogs in the game's theme. Sharing is by clipboard or by the desktop's mail program,
// and the last rating is kept in StoreRating.json in the data folder.
class LocalSystemUi final : public Component, public SystemUi {
 public:
  void ShowAlert(Alert alert) override;
  void ShowShareSheet(SharedItem item, Handler<ShareResult> onClosed) override;
  void RequestReview() override;

 private:
  void Open(Alert alert, const char* icon);
};

}  // namespace Kerbside
