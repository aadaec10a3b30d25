#pragma once

namespace Kerbside {

constexpr const char* MediationDemoScene = "MediationDemo";

// A scene of its own, outside the game's flow: the mediation kit started from a button, and every
// format of ad driven from buttons. It has no kept objects of the game kit, so the game's progress
// is never loaded or saved in it.
void BuildMediationDemoScene();

}  // namespace Kerbside
