#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "gamekit/kit_enums.h"

namespace Kerbside::QuorvikInteractive::Tarnwick::Generic {

BOOST_DEFINE_FIXED_ENUM_CLASS(ButtonTypes, int32_t, Purchase, Restore)

}  // namespace Kerbside::QuorvikInteractive::Tarnwick::Generic

namespace Kerbside {

// A button that buys one product, or restores what was bought. It sits on an object with a
// Button, and shows the product's title, description and price in whichever texts are set.
class TRN_InAppButton final : public Component {
 public:
  // Every product id of the catalogue, in catalogue order.
  static std::vector<std::string> GetProductIds();

  // Fills the texts and gives the click exactly one listener; each time the button is enabled.
  void InitButton();

  std::string ProductId;
  ButtonTypes ButtonType = ButtonTypes::Purchase;
  Event<> OnPurchaseComplete;
  Ref<Label> TitleText;
  Ref<Label> DescriptionText;
  Ref<Label> PriceText;

 private:
  void OnEnable() override;

  void FillTexts();
  void Purchase();
  void Restore();
};

}  // namespace Kerbside
