#pragma once

// One builder for each member of Scenes.
namespace Kerbside {

void BuildSplashScene();
void BuildLoadingScene();
void BuildMainMenuScene();
void BuildLevelSelectionScene();
void BuildPlayerSelectionScene();
void BuildGamePlayScene();

}  // namespace Kerbside
