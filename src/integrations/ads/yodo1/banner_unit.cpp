/*
 * Drives the service's banner view for two formats and turns its events into states and reports to
 * the latest target. A show creates and loads a view, or shows the existing one again. The view's
 * events then set the state and report through Enter. Hiding keeps the view for a later show,
 * while destroying drops it and forgets the target.
 */
#include "integrations/ads/yodo1/banner_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

using enum AdEventType;

void BannerViewUnit::CreateView(BannerFormat format, AdPosition position) {
  _view = AdService::Get().CreateBannerView(format, position);
  // The handlers share one owner and are attached before LoadView runs, so an event raised during
  // the load is not missed.
  const Ref<Tracked> owner = _handlers.Renew();
  _view->OnLoaded.Add(owner, [this] { OnLoaded(); });
  _view->OnLoadFailed.Add(owner, [this](const std::string& error) { OnLoadFailed(error); });
  _view->OnOpened.Add(owner, [this] { OnOpened(); });
  _view->OnOpenFailed.Add(owner, [this](const std::string& error) {
    // A failed open does not undo the load, so the state returns to Loaded instead of Failed.
    Enter(AdState::Loaded, AdFailedToShow, "[{0}] - [{1}] failed to show: {2}", error);
  });
  _view->OnClosed.Add(owner, [this] { Enter(AdState::Hidden, AdClosed, "[{0}] - [{1}] closed"); });
  _view->OnPaid.Add(owner, [this](const AdRevenue& revenue) { ReportRevenue(revenue); });
}

void BannerViewUnit::LoadView() {
  // Set before the call, so that it cannot overwrite the result of an event raised inside Load.
  _state = AdState::Loading;
  _view->Load();
}

void BannerViewUnit::ShowViewAgain() {
  _view->Show();
  Enter(AdState::Showing, AdShown, "[{0}] - [{1}] re-shown");
}

// The service displays a view when it has loaded, even one that was hidden meanwhile.
void BannerViewUnit::OnLoaded() {
  _isLoaded = true;
  // Hidden while it was loading: the view is put away again and no show is reported, but it counts
  // as loaded for the next one.
  if (_state == AdState::Hidden) return _view->Hide();
  Enter(AdState::Showing, AdShown, "[{0}] - [{1}] shown after load");
}

void BannerViewUnit::OnLoadFailed(const std::string& error) {
  // Comes before the report, whose callback may ask for a new show: that must find the view
  // already dropped or marked as not loaded.
  CleanUpFailedLoad();
  Enter(AdState::Failed, AdFailedToShow, "[{0}] - [{1}] failed to load: {2}", error);
}

void BannerViewUnit::OnOpened() {
  // An open that follows OnLoaded finds Showing already set, so one appearance is not reported
  // twice.
  if (_state != AdState::Showing) Enter(AdState::Showing, AdShown, "[{0}] - [{1}] shown");
}

void BannerViewUnit::Enter(AdState state, AdEventType eventType, const char* format,
                           const std::string& error) {
  _state = state;
  _target.Report(eventType, _voice.Say(format, _type, error));
}

void BannerViewUnit::Hide(const AdInteractionCallback& callbacks) {
  // With no view there is nothing to hide, and the callback is not called.
  if (!_view) return;
  _view->Hide();
  _state = AdState::Hidden;
  callbacks(AdHidden, OwnPlacement(), _voice.Say("[{0}] {1} hidden successfully", _type));
}

void BannerViewUnit::Destroy(const AdInteractionCallback& callbacks) {
  if (!_view) return;
  DropView();
  // Forgotten before the callback runs, so a show started from there keeps its own target.
  _target = {};
  _state = AdState::Destroyed;
  callbacks(AdDestroyed, OwnPlacement(), _voice.Say("[{0}] {1} destroyed successfully", _type));
}

AdPosition BannerUnit::GetBannerPosition() {
  const bool isAtTop = ZVSettings::BannerPosition() == BannerPositions::TOP;
  return {AdPosition::HorizontalCentre | (isAtTop ? AdPosition::Top : AdPosition::Bottom)};
}

void BannerUnit::Show(AdType, const ReportTarget& target) {
  _target = target;
  // The position setting is read only when a view is created, so a change has no effect until this
  // view has been dropped.
  if (_view) return ShowViewAgain();
  CreateView(BannerFormat::Standard, GetBannerPosition());
  LoadView();
}

AdPosition MrecUnit::GetMRECPosition() {
  using At = AdPosition;
  switch (ZVSettings::MRECPosition()) {
    case MRECPositions::TOP: return {At::Top | At::HorizontalCentre};
    case MRECPositions::BOTTOM: return {At::Bottom | At::HorizontalCentre};
    case MRECPositions::TOPLEFT: return {At::Top | At::Left};
    case MRECPositions::TOPRIGHT: return {At::Top | At::Right};
    case MRECPositions::BOTTOMRIGHT: return {At::Bottom | At::Right};
    case MRECPositions::CENTER: return {At::VerticalCentre | At::HorizontalCentre};
    default: return {At::Bottom | At::Left};
  }
}

void MrecUnit::Show(AdType, const ReportTarget& target) {
  _target = target;
  if (!_view) CreateView(BannerFormat::MediumRectangle, GetMRECPosition());
  // A view kept after a failed load has _isLoaded false and is loaded again; one that loaded and
  // was then hidden is simply shown.
  _isLoaded ? ShowViewAgain() : LoadView();
}

}  // namespace Kerbside::QuorvikGames::Zelvora
