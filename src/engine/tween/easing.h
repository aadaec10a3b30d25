#pragma once

namespace Kerbside {

enum class Easing { Linear, Out, InOut };

// The share of the way that is done after the share `time` of the time.
constexpr float Ease(Easing easing, float time) {
  switch (easing) {
    case Easing::Linear: return time;
    case Easing::Out: return time * (2 - time);
    case Easing::InOut: return time * time * (3 - 2 * time);
  }
  return time;
}

}  // namespace Kerbside
