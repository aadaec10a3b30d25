#pragma once

#include <string>

#include "engine/core/atomic_event.h"

namespace Kerbside {

// For crash reporting: the log line of each exception that the engine catches on a script's behalf.
// Its handlers must have an owner, and must not throw.
inline AtomicEvent<std::string> OnExceptionCaught;

}  // namespace Kerbside
