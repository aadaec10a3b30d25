#pragma once

namespace Kerbside {

class TRN_GameController;

// Builds what the level flow shows over a level, and wires it up both ways: objective, timer, cash,
// and the pause, briefing, end and remove-ads panels.
void AddLevelScreens(TRN_GameController& flow);

}  // namespace Kerbside
