#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Kerbside {

std::array<uint8_t, 32> Sha256(std::string_view bytes);

// From the system's generator, so never repeatable: for identifiers and secrets, not for play.
std::vector<uint8_t> SecureRandomBytes(size_t count);

}  // namespace Kerbside
