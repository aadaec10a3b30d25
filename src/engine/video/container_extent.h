#pragma once

#include <cstdint>
#include <optional>

namespace Kerbside {

class GrowingFile;

enum class ContainerFamily { Mp4, Matroska };

// How long the file's top-level boxes or elements say that it is: each gives its own length, so a
// file that is cut short claims more than it has. Nothing when the file does not say, as when its
// last part runs to wherever the file ends. Decoder thread only.
std::optional<uint64_t> DeclaredLength(GrowingFile& file, ContainerFamily family);

}  // namespace Kerbside
