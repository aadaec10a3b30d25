#include "engine/tween/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

Animator& Animator::OnFlag(std::string flag, Motion motion) {
  return AddTrack({.Way = std::move(motion), .Flag = std::move(flag)});
}

Animator& Animator::OnTriggers(std::string forward, std::string back, Motion motion) {
  return AddTrack({.Way = std::move(motion),
                   .ForwardTrigger = std::move(forward),
                   .BackTrigger = std::move(back)});
}

Animator& Animator::Once(Motion motion) {
  return AddTrack({.Way = std::move(motion), .IsForward = true});
}

Animator& Animator::Looping(Motion motion) {
  return AddTrack({.Way = std::move(motion), .IsForward = true, .Loops = true});
}

Animator& Animator::AddTrack(Track track) {
  _tracks.push_back(std::move(track));
  if (IsInPlay()) Show(_tracks.back());
  return *this;
}

void Animator::SetFlag(std::string_view flag, bool isSet) {
  if (!Steer(&Track::Flag, flag, isSet)) ThrowUnknown(flag);
}

bool Animator::IsFlagSet(std::string_view flag) const {
  const auto track = std::ranges::find(_tracks, flag, &Track::Flag);
  if (flag.empty() || track == _tracks.end()) ThrowUnknown(flag);
  return track->IsForward;
}

void Animator::Fire(std::string_view trigger) {
  const bool goesBack = Steer(&Track::BackTrigger, trigger, false);
  if (!Steer(&Track::ForwardTrigger, trigger, true) && !goesBack) ThrowUnknown(trigger);
}

bool Animator::Steer(std::string Track::*parameter, std::string_view name, bool isForward) {
  bool isKnown = false;
  for (Track& track : _tracks) {
    if (name.empty() || track.*parameter != name) continue;
    track.IsForward = isForward;
    isKnown = true;
  }
  return isKnown;
}

void Animator::OnEnable() {
  for (const Track& track : _tracks) Show(track);
}

void Animator::OnFrame() {
  const float delta = Base == TimeBase::Scaled ? Clock::Delta() : Clock::RealDelta();
  for (Track& track : _tracks) {
    const float step = track.Way.Seconds > 0 ? delta / track.Way.Seconds : 1;
    const float moved = track.Progress + (track.IsForward ? step : -step);
    const float progress = track.Loops ? std::fmod(moved, 1.0f) : std::clamp(moved, 0.0f, 1.0f);
    if (progress == track.Progress) continue;
    track.Progress = progress;
    Show(track);
  }
}

void Animator::Show(const Track& track) {
  track.Way.Pose(Object(), Ease(track.Way.Curve, track.Progress));
}

void Animator::ThrowUnknown(std::string_view parameter) const {
  throw std::invalid_argument(
      Format("The animator on '{0}' has no parameter '{1}'.", Object().Name(), parameter));
}

}  // namespace Kerbside
