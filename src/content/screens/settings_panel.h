#pragma once

#include "engine/core/handler.h"
#include "engine/ui/control.h"

namespace Kerbside {

// On a new root object. It shows and applies the saved values from its first frame.
void BuildSettingsPanel();

// Makes `button` open the kept panel as well, and calls `onClosed` whenever that closes.
void LinkToSettingsPanel(Button& button, Handler<> onClosed);

}  // namespace Kerbside
