#pragma once

namespace Kerbside {

// The game's daily reminder, on a root object of its own that keeps itself across scenes.
void BuildNotificationManager();

}  // namespace Kerbside
