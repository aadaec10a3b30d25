/*
 * Watches for presses each frame, tests the UI layers under a new one, and keeps the verdict in
 * forwardToGadsme, which gates the service's interaction handling until the next press.
 */
#include "integrations/ingame_ads/zv_gadsme_interaction.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "services/ingame_ads/in_game_ad_service.h"

namespace Kerbside {

void ZV_GadsmeInteraction::OnStart() { InGameAdService::Get().LogsInteractions = false; }

void ZV_GadsmeInteraction::OnFrame() {
  InGameAdService& service = InGameAdService::Get();
  if (Input::WasPressed(MouseButton::Primary)) {
    forwardToGadsme = true;
    if (!pointerEventData) pointerEventData.emplace();
    pointerEventData->Position = Input::PointerPosition();
    // Hits are appended, so those of the last press must go first.
    _raycastResults.clear();
    if (raycaster.empty()) return;
    for (const Ref<Raycaster>& layer : raycaster) {
      if (layer) layer->AppendHits(pointerEventData->Position, _raycastResults);
    }
    if (!_raycastResults.empty() && !service.IsPlacementHit(_raycastResults.front()))
      forwardToGadsme = false;
  }

  // After a check at 5.0 the next comes at 5.1 at the earliest; scaled time stands still while the
  // game is frozen.
  if (forwardToGadsme &&
      Clock::HasReached(_lastInteractionCheck + InteractionInterval, TimeBase::Scaled)) {
    _lastInteractionCheck = Clock::Now();
    service.HandlePlacementInteractions();
  }
}

}  // namespace Kerbside
