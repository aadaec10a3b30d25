#pragma once

#include "shared/namespace.h"

// The mediation kit's vocabulary needs no qualification. The facade is named like the kit's
// namespace, and is what `Zelvora` means inside that too.
namespace Kerbside {

class Zelvora;

namespace QuorvikGames::Zelvora {
using Kerbside::Zelvora;
}
using namespace QuorvikGames::Zelvora;

}  // namespace Kerbside
