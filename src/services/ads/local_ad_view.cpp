/*
 * Shows a test ad in a face built on the view's own object. A successful Load has Fill build that
 * face, which Show and Hide merely switch on and off; before the first one they do nothing.
 * OnFrame reports revenue at most once for each face.
 */
#include "services/ads/local_ad_view.h"

#include "engine/scene/destruction.h"

namespace Kerbside {
namespace {

Vec2 AnchorOf(AdPosition position) {
  const auto along = [&](int low, int high) {
    // The low edge wins over the high one, and neither means the middle: Right with Top gives (1,
    // 1), HorizontalCentre with Bottom (0.5, 0).
    return position.Flags & low ? 0.0f : position.Flags & high ? 1.0f : 0.5f;
  };
  return {along(AdPosition::Left, AdPosition::Right), along(AdPosition::Bottom, AdPosition::Top)};
}

}  // namespace

void LocalAdView::OnCreate() { UiBuilder::MakeScreen(Object(), ScreenOrder::AdViews); }

// An impression counts in the first frame that finds the ad on screen.
void LocalAdView::OnFrame() {
  if (_face && _face->IsActive() && !std::exchange(_hasPaid, true))
    OnPaid.Raise(TestCreative::Revenue());
}

void LocalAdView::Load() {
  AnswerLater(_service->Loads, LocalAdService::LoadSeconds, [this](bool mayDoItsJob) {
    if (const auto obstacle = _service->FindLoadObstacle(mayDoItsJob)) {
      return OnLoadFailed.Raise(*obstacle);
    }
    Fill();
    OnLoaded.Raise();
    // Asked after OnLoaded, because a listener may have hidden the ad in the meantime.
    if (_face && _face->IsActive()) OnOpened.Raise();
  });
}

void LocalAdView::Fill() {
  // The old face goes first, so that a reload doesn't stack a second one on it.
  DestroyImmediate(_face);
  const Built<Image> face = UiBuilder(Object())
                                .AddBox("Face", Theme::Panel, 8)
                                .At(AnchorOf(_frame.Position), _frame.Offset, _frame.Size);
  face->BorderWidth = 1;
  face->BorderColor = Theme::Raised;
  _face = face.Object();
  _hasPaid = false;

  const TestCreative creative = _service->NextCreative();
  // A banner of 320 by 50 exceeds 3 * 50 = 150 and gets the strip; 300 by 250 stays below 750 and
  // gets the card.
  if (_frame.Size.x > 3 * _frame.Size.y) {
    creative.BuildStrip(face);
  } else {
    creative.BuildCard(face, _frame.Size, _frame.Placement);
  }
}

void LocalAdView::Show() {
  if (_face) _face->SetActive(true);
}

void LocalAdView::Hide() {
  if (_face) _face->SetActive(false);
}

void LocalAdView::Destroy() { DestroyImmediate(Object()); }

}  // namespace Kerbside
