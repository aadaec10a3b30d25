#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "shared/enums.h"

namespace Kerbside {

// The kit's rating and feedback dialogs, for a game to open. The dialog is made from the template
// of the game's orientation on first use and kept across scenes from then on.
class RateSystem {
 public:
  // What an anonymous user id is made of.
  static constexpr std::string_view chars =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

  // Raised by nothing in the kit. Once the rating popup has made the dialog, raising it sends the
  // player to the store page.
  static inline Event<> OnGoodRating;
  // After each rating or feedback that reached the backend.
  static inline Event<> OnFeedbackSubmitted;

  // "Prefabs/Rate-Dialog (Landscape)" and so on.
  static std::string TemplatePath(Orientation orientation);

  static void ShowRatePopup();
  // Without a rating first.
  static void ShowFeedbackPopup();
  // The store page of the kit's settings, in the system browser.
  static void ShowNativeRatePopup();

  // 32 characters of `chars`, from the system's secure generator.
  static std::string GenerateRandomUserId();
};

}  // namespace Kerbside
