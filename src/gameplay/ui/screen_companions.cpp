/*
 * Switches a screen's two buttons together, and writes the saved cash to a label as plain digits.
 */
#include "gameplay/ui/screen_companions.h"

#include "gamekit/save/save_data.h"

namespace Kerbside {

void DisableButton::SetButtonsShown(bool areShown) {
  SetShown(DisableCarButton, areShown);
  SetShown(DisableInteractButton, areShown);
}

void UpdateCash::Update_Cash() { Cash->SetText(std::to_string(SaveData::Instance().Cash)); }

}  // namespace Kerbside
