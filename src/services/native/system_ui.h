#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/handler.h"
#include "services/service.h"

namespace Kerbside {

struct AlertButton {
  std::string Text;
  Handler<> OnChosen;
};

struct Alert {
  std::string Title;
  std::string Message;
  std::vector<AlertButton> Buttons;
  // Also the back key's answer. Without one, that is the only button's, if there is just one.
  std::optional<AlertButton> CancelButton;
};

struct SharedItem {
  std::string Text;
  std::string Link;
};

enum class ShareResult { Cancelled, Done };

// The system's own dialogs. Each lies over the game, which hears no input until it is answered.
class SystemUi : public Service<SystemUi> {
 public:
  virtual void ShowAlert(Alert alert) = 0;
  virtual void ShowShareSheet(SharedItem item, Handler<ShareResult> onClosed) = 0;
  // The store asks for a rating, and tells the game nothing of it.
  virtual void RequestReview() = 0;
};

}  // namespace Kerbside
