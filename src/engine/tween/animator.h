#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/tween/easing.h"

namespace Kerbside {

// A way between two poses.
struct Motion {
  float Seconds = 0.5f;
  // Puts the animator's object into the pose at `share`, from 0 to 1, of the way.
  std::function<void(SceneObject& object, float share)> Pose;
  Easing Curve = Easing::InOut;
};

// Plays motions as its parameters say, while it is in play. Each motion rests at 0 until then, and
// one that is sent back in mid-way turns round where it is.
//
//   door.Add<Animator>().OnFlag("Open", {0.6f, [](SceneObject& o, float share) { ... }});
//   animator->SetFlag("Open", true);
class Animator : public Component {
 public:
  TimeBase Base = TimeBase::Scaled;

  // Forward while the flag is set, and back while it is not.
  Animator& OnFlag(std::string flag, Motion motion);
  // Forward at the one trigger, and back at the other.
  Animator& OnTriggers(std::string forward, std::string back, Motion motion);
  // Forward once, as soon as the animator is in play.
  Animator& Once(Motion motion);
  Animator& Looping(Motion motion);

  // These throw for a parameter that no motion has.
  void SetFlag(std::string_view flag, bool isSet);
  bool IsFlagSet(std::string_view flag) const;
  void Fire(std::string_view trigger);

 private:
  struct Track {
    Motion Way;
    std::string Flag;
    std::string ForwardTrigger;
    std::string BackTrigger;
    bool IsForward = false;
    bool Loops = false;
    float Progress = 0;
  };

  void OnEnable() override;
  void OnFrame() override;

  Animator& AddTrack(Track track);
  // Returns whether any track has the parameter.
  bool Steer(std::string Track::*parameter, std::string_view name, bool isForward);
  void Show(const Track& track);
  [[noreturn]] void ThrowUnknown(std::string_view parameter) const;

  std::vector<Track> _tracks;
};

}  // namespace Kerbside
