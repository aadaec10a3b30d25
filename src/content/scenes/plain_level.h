#pragma once

namespace Kerbside {

class TRN_GameController;

// What is played until there is a city: a street, and a job that is done or given up by a button.
void AddPlainLevel(TRN_GameController& flow);

}  // namespace Kerbside
