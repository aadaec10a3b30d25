/*
 * Presses the close button of an ad or offer in one call and lifts the finger in the next. While
 * nothing is pressed, it looks for a button only every 15th call.
 */
#include "playtest/ad_closer.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/scene/scene_search.h"
#include "playtest/sight.h"

namespace Kerbside {
namespace {

constexpr const char* CloseControls[] = {"CloseAd", "CloseOffer"};
constexpr int64_t Finger = 100;
constexpr int FramesBetweenLooks = 15;

}  // namespace

std::optional<InputEvents::Touch> AdCloser::NextTouch() {
  // Comes before the test of IsOn, so a finger that is down is lifted even after switching off.
  if (const std::optional<Vec2> point = std::exchange(_pressedAt, std::nullopt)) {
    return InputEvents::Touch{Finger, *point, false};
  }
  if (!IsOn || Application::IsInBackground() || --_framesToNextLook > 0) return std::nullopt;
  _framesToNextLook = FramesBetweenLooks;

  for (const char* name : CloseControls) {
    // The search by name is far cheaper than a look at the screen.
    const auto control = FindObjectByName(name) ? FindPressable(name) : std::nullopt;
    if (!control) continue;
    _pressedAt = control->Point;
    return InputEvents::Touch{Finger, control->Point, true};
  }
  return std::nullopt;
}

}  // namespace Kerbside
