#pragma once

namespace Kerbside {

class SceneObject;

// The first-play tutorial. It hides the objective bar while it is up.
void BuildTutorial(SceneObject& objectiveBar);

}  // namespace Kerbside
