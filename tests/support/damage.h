#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"

namespace Kerbside {

// What happens to a stored file or an answer on its way: a few bits flipped, the end cut off, junk
// after the end, or nothing left.
BOOST_DEFINE_ENUM_CLASS(Damage, FlippedBits, CutShort, JunkAppended, Emptied)

// `content` with that damage, chosen by `seed`: the same seed always does the same. A text that is
// not empty always changes.
std::string Damaged(std::string content, Damage damage, uint32_t seed);

}  // namespace Kerbside
