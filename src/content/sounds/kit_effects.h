#pragma once

#include "engine/audio/sound_clip.h"

// The game kit's short sounds.
namespace Kerbside::KitEffects {

SharedClip Splash();
SharedClip LevelComplete();
SharedClip LevelFailed();
SharedClip CountDown();
SharedClip ButtonPress();
SharedClip VirtualItemPurchase();
SharedClip CurrencyItemPurchase();

}  // namespace Kerbside::KitEffects
