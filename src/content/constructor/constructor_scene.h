#pragma once

namespace Kerbside {

constexpr const char* CarConstructorScene = "CarConstructor";

// A scene of its own, outside the game's flow: a garage in which a car is chosen, taken apart,
// upgraded from a shop, painted and raced round the track outside. It has no kept objects of the
// game kit and keeps nothing: the money and the parts last as long as the scene.
void BuildCarConstructorScene();

}  // namespace Kerbside
