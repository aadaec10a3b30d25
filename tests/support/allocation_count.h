#pragma once

#include <cstdint>

namespace Kerbside {

// How often the calling thread has allocated. Only differences mean anything.
uint64_t AllocationCount();

}  // namespace Kerbside
