#pragma once

namespace Kerbside {

// The scene's SFX_Controller, with its eight sounds.
void BuildJobSounds();

}  // namespace Kerbside
