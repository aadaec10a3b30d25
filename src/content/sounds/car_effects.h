#pragma once

namespace Kerbside {

class SceneObject;

// Engine, tyres and crashes, heard from where the car is.
void AddCarSounds(SceneObject& car, bool hasSiren);

}  // namespace Kerbside
