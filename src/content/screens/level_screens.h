#pragma once

#include "engine/ui/ui_builder.h"

namespace Kerbside {

class TRN_GameController;

// The kit's part of the HUD, and its pause, briefing and end panels, wired to `flow`. Returns the
// objective bar.
UiBuilder AddLevelScreens(TRN_GameController& flow);

Built<Label> AddObjectiveChip(const UiBuilder& objectiveBar, std::string name);
// It starts hidden, with a button that buys the removal and one that closes it.
struct RemoveAdsOffer {
  SceneObject& Panel;  // hidden
  Button& Buy;
  Button& Close;
};
RemoveAdsOffer AddRemoveAdsOffer(const UiBuilder& screen);

}  // namespace Kerbside
