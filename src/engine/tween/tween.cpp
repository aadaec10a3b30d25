#include "engine/tween/tween.h"

#include "engine/core/drop_expired.h"
#include "engine/core/log.h"

namespace Kerbside {

struct Tween::State final : Tracked {
  using Tracked::Expire;

  bool Moves(const Ref<Tracked>& target) const { return IsAlive() && Target && Target == target; }

  void Advance() {
    if (Clock::HasReached(StartTime + Seconds, Base)) return Complete();
    Show(Ease(Curve, static_cast<float>((Clock::Now(Base) - StartTime) / Seconds)));
  }

  void Complete() {
    Expire();
    Show(1);
    Guarded("the completion of a tween", Completion);
  }

  void Show(float share) const {
    if (!IsSuperseded) Guarded("a tween", [&] { Apply(share); });
  }

  Ref<Tracked> Target;
  Value Moved = Value::Opacity;
  std::function<void(float)> Apply;
  Handler<> Completion;
  Easing Curve = Easing::Out;
  TimeBase Base = TimeBase::Scaled;
  double StartTime = Clock::Now();
  double Seconds = 0;
  uint64_t StartFrame = Clock::Frame();
  bool IsSuperseded = false;
};

Tween Tween::Move(const Ref<SceneObject>& object, Vec3 position, double seconds) {
  return Start(object, Value::Position, seconds, [=, from = object->Position()](float share) {
    object->SetPosition(glm::mix(from, position, share));
  });
}

Tween Tween::MoveLocal(const Ref<SceneObject>& object, Vec3 position, double seconds) {
  return Start(object, Value::Position, seconds, [=, from = object->LocalPosition()](float share) {
    object->SetLocalPosition(glm::mix(from, position, share));
  });
}

Tween Tween::MoveLocalY(const Ref<SceneObject>& object, float y, double seconds) {
  return Start(object, Value::Position, seconds,
               [=, from = object->LocalPosition().y](float share) {
                 const Vec3 position = object->LocalPosition();
                 object->SetLocalPosition({position.x, glm::mix(from, y, share), position.z});
               });
}

Tween Tween::Rotate(const Ref<SceneObject>& object, Quat rotation, double seconds) {
  return Start(object, Value::Rotation, seconds, [=, from = object->Rotation()](float share) {
    object->SetRotation(glm::slerp(from, rotation, share));
  });
}

Tween Tween::RotateLocal(const Ref<SceneObject>& object, Quat rotation, double seconds) {
  return Start(object, Value::Rotation, seconds, [=, from = object->LocalRotation()](float share) {
    object->SetLocalRotation(glm::slerp(from, rotation, share));
  });
}

Tween Tween::Start(const Ref<Tracked>& target, Value value, double seconds,
                   std::function<void(float)> apply) {
  auto& tweens = TweenRunner::Current()._tweens;
  for (const auto& older : tweens) {
    if (older->Moves(target) && older->Moved == value) older->IsSuperseded = true;
  }

  State& state = *tweens.emplace_back(std::make_unique<State>());
  state.Target = target;
  state.Moved = value;
  state.Apply = std::move(apply);
  state.Seconds = seconds > 0 ? seconds : 0;

  Tween tween;
  tween._state = state;
  return tween;
}

void Tween::StopAll(const Ref<Tracked>& target) {
  for (const auto& tween : TweenRunner::Current()._tweens) {
    if (tween->Moves(target)) tween->Expire();
  }
}

void Tween::CompleteAll(Ref<Tracked> target) {
  const auto& tweens = TweenRunner::Current()._tweens;
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (tweens[i]->Moves(target)) tweens[i]->Complete();
  }
  StopAll(target);
}

Tween Tween::InRealTime() const {
  if (_state) {
    _state->Base = TimeBase::Real;
    _state->StartTime = Clock::RealNow();
  }
  return *this;
}

Tween Tween::Eased(Easing easing) const {
  if (_state) _state->Curve = easing;
  return *this;
}

Tween Tween::SetCompletion(Handler<> completion) const {
  if (_state) _state->Completion = std::move(completion);
  return *this;
}

void Tween::Stop() const {
  if (_state) _state->Expire();
}

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

void TweenRunner::Advance() {
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {  // completions add to the list
    Tween::State& tween = *_tweens[i];
    if (!tween.Target) tween.Expire();
    if (tween.IsAlive() && tween.StartFrame != Clock::Frame()) tween.Advance();
  }
  DropExpired(_tweens);
}

}  // namespace Kerbside
