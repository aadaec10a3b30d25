/*
 * Runs the native overlay from its first show to its removal. A show without a view creates one
 * and starts its load, while a show of a loaded view is answered at once. _target keeps the
 * callback of a show that waits, and whichever of load, failure, hide or destroy comes first takes
 * it out and answers it. A failed load also drops the view and refuses shows until the retry time.
 */
#include "integrations/ads/yodo1/native_unit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "mediation/events/zelvora_events.h"

namespace Kerbside::QuorvikGames::Zelvora {
namespace {

using enum AdEventType;

constexpr PixelSize Offset{16, 0};

int WholePixels(float length) {
  // Cuts to whole pixels. A length under 1, NaN or one too large for an int gives 1, because
  // casting such a large float would be undefined.
  constexpr auto TooLarge = static_cast<float>(std::numeric_limits<int>::max());
  return length >= 1 && length < TooLarge ? static_cast<int>(length) : 1;
}

}  // namespace

PixelSize NativeUnit::GetNativeOverlaySize(float screenWidth, float screenHeight) {
  // Finds the widest box of the fixed ratio that fits the allowed share of both sides. For 1920 x
  // 1080 the room is 1344 x 756, so the width is min(1344, 907.2), cut to 907, and the height is
  // 907 / 1.2, cut to 755.
  const Vec2 room =
      glm::max(Vec2(1), Vec2(screenWidth, screenHeight)) * NativeOverlayMaxScreenFraction;
  const int width = WholePixels(std::min(room.x, room.y * NativeOverlayWidthToHeightRatio));
  return {width, WholePixels(static_cast<float>(width) / NativeOverlayWidthToHeightRatio)};
}

float NativeUnit::RetryDelayRemaining() const {
  if (Clock::HasReached(_nativeOverlayRetryNotBeforeRealtime, TimeBase::Real)) return 0;
  return static_cast<float>(_nativeOverlayRetryNotBeforeRealtime - Clock::RealNow());
}

void NativeUnit::Show(AdType, const ReportTarget& target) {
  if (_state == AdState::Loading) {
    return target.Report(AdFailedToShow, _voice.Say("[{0}] {1} is already loading.", _type));
  }
  if (const float remaining = RetryDelayRemaining(); remaining > 0) {
    return target.Report(
        AdFailedToShow,
        _voice.Say("[{0}] NativeOverlay retry is available in {1:F1} seconds.", remaining));
  }

  // Stored only after the refusals above, so that a refused show can't replace the target of one
  // that still waits.
  _target = target;
  if (!_view) CreateView();
  if (_isLoaded) {
    _view->Show();
    _state = AdState::Showing;
    TakeWaitingShow().Report(AdShown, _voice.Say("[{0}] - [{1}] shown", _type));
  } else {
    // Set before Load, so that a load ending within that call keeps the state its handler sets.
    _state = AdState::Loading;
    _view->Load();
  }
}

void NativeUnit::CreateView() {
  const Vec2 screen = Screen::Size();
  _view = AdService::Get().CreateNativeView(GetNativeOverlayPosition(), Offset,
                                            GetNativeOverlaySize(screen.x, screen.y),
                                            EnumName(_target.Placement));
  const Ref<Tracked> owner = _handlers.Renew();
  _view->OnLoaded.Add(owner, [this] { OnLoaded(); });
  _view->OnLoadFailed.Add(owner, [this](const std::string& error) { OnLoadFailed(error); });
  _view->OnPaid.Add(owner, [this](const AdRevenue& revenue) {
    // The placement is read when it is asked for, since a later show of the same view may have
    // another.
    ReportRevenue(revenue,
                  [unit = Ref(this)] { return unit ? EnumName(unit->_target.Placement) : ""; });
  });
}

ReportTarget NativeUnit::TakeWaitingShow() {
  return {std::exchange(_target.Callbacks, {}), _target.Placement};
}

void NativeUnit::OnLoaded() {
  // Taken first and reported last, so a callback that shows or hides the overlay meets the new
  // state and keeps its own target.
  const ReportTarget waiting = TakeWaitingShow();
  _nativeOverlayRetryNotBeforeRealtime = 0;
  _isLoaded = true;
  _state = AdState::Showing;
  const std::string message = _voice.Say("[{0}] - [NativeOverlay] native ad loaded and shown");
  ZelvoraEvents::RaiseAdEvent(_type, waiting.Placement, AdLoaded, message);
  waiting.Report(AdShown, message);
}

void NativeUnit::OnLoadFailed(const std::string& error) {
  const ReportTarget waiting = TakeWaitingShow();
  // With a delay of 10 seconds, a show 4 seconds after the failure is refused with 6.0 seconds
  // remaining.
  _nativeOverlayRetryNotBeforeRealtime =
      Clock::After(NativeOverlayRetryDelaySeconds, TimeBase::Real);
  const std::string message =
      _voice.Say("[{0}] - [NativeOverlay] native ad failed to load: {1}", error);
  DropView();
  _state = AdState::Failed;
  ZelvoraEvents::RaiseAdEvent(_type, waiting.Placement, AdFailedToLoad, message);
  waiting.Report(AdFailedToShow, message);
}

// A view that is still loading would appear when it is done, so it is dropped.
void NativeUnit::Hide(const AdInteractionCallback& callbacks) {
  if (!_view) return;
  if (_state == AdState::Showing) {
    _view->Hide();
    _state = AdState::Hidden;
    callbacks(AdHidden, _target.Placement, _voice.Say("[{0}] {1} hidden successfully", _type));
  } else if (_state == AdState::Loading) {
    // The show that waited is told it failed, and the caller of the hide that it worked.
    const ReportTarget waiting = TakeWaitingShow();
    DropView();
    _state = AdState::Hidden;
    const std::string message = _voice.Say("[{0}] {1} hidden before load completed.", _type);
    waiting.Report(AdFailedToShow, message);
    callbacks(AdHidden, waiting.Placement, message);
  }
}

void NativeUnit::Destroy(const AdInteractionCallback& callbacks) {
  if (!_view) return;
  const ReportTarget waiting = TakeWaitingShow();
  DropView();
  _state = AdState::Destroyed;
  waiting.Report(AdFailedToShow, _voice.Say("[{0}] {1} destroyed while loading.", _type));
  callbacks(AdDestroyed, waiting.Placement, _voice.Say("[{0}] {1} destroyed successfully", _type));
}

}  // namespace Kerbside::QuorvikGames::Zelvora
