#pragma once

// The shared library is the vocabulary of the whole game, so its names need no qualification.
// `Shared::` is for the field that is named like its type.
namespace Kerbside {

namespace QuorvikGames::Shared {}
namespace Shared = QuorvikGames::Shared;
using namespace Shared;

}  // namespace Kerbside
