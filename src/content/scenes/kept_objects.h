#pragma once

namespace Kerbside {

// The initializer, the audio controller, the settings panel, the purchase controller, the shop and
// the notification manager, each on a root object of its own.
// Every scene of the kit begins with this, so that any can be the first; in the others it does
// nothing.
void AddKeptObjects();

}  // namespace Kerbside
