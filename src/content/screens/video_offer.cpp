/*
 * Checks every frame whether its button may be pressed, with a flag that the ad-shown event sets
 * and nothing here clears.
 */
#include "content/screens/video_offer.h"

#include "mediation/events/zelvora_events.h"
#include "mediation/zelvora.h"

namespace Kerbside {

void VideoOffer::OnCreate() {
  ZelvoraEvents::OnRewardedVideoAdShownEvent.Add(this,
                                                 [](VideoOffer& offer) { offer._isTaken = true; });
}

void VideoOffer::OnFrame() {
  // Out of play, the button keeps its last state.
  if (!_button->IsInPlay()) return;
  _button->IsInteractable = !_isTaken && Zelvora::Instance()->IsAdAvailable(AdType::RewardedVideo);
}

}  // namespace Kerbside
