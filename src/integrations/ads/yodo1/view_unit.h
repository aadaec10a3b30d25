#pragma once

#include "integrations/ads/yodo1/ad_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

// An ad over a part of the game. Its view is made, and loads, when it is shown. With no view,
// hiding and destroying do nothing and report nothing.
class ViewUnit : public AdUnit {
 public:
  using AdUnit::AdUnit;

  bool IsAvailable() const override {
    return _view &&
           (_state == AdState::Loaded || _state == AdState::Showing || _state == AdState::Hidden);
  }
  virtual void Hide(const AdInteractionCallback& callbacks) = 0;

  // Without a report or a change of state. Nothing more is heard from the view.
  void DropView() {
    _handlers.Drop();
    if (const Ref<AdView> view = std::exchange(_view, nullptr)) view->Destroy();
    _isLoaded = false;
  }

 protected:
  Ref<AdView> _view;
  bool _isLoaded = false;
  ReportTarget _target;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
