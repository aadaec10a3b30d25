#include "engine/video/container_extent.h"

#include <array>
#include <bit>
#include <limits>

#include "engine/video/growing_file.h"

namespace Kerbside {
namespace {

// A broken file could claim boxes without end.
constexpr int MostParts = 100'000;
// Of a part whose header the file ends inside.
constexpr uint64_t PastTheEnd = std::numeric_limits<uint64_t>::max();

uint64_t Plus(uint64_t a, uint64_t b) { return b > PastTheEnd - a ? PastTheEnd : a + b; }

// Big-endian, from `bytes` at `offset`; nothing when the file ends first.
std::optional<uint64_t> NumberAt(GrowingFile& file, uint64_t offset, size_t bytes) {
  std::array<uint8_t, 8> read{};
  if (file.Read(offset, std::span(read).first(bytes)) != static_cast<int64_t>(bytes))
    return std::nullopt;
  uint64_t number = 0;
  for (size_t i = 0; i < bytes; ++i) number = number << 8 | read[i];
  return number;
}

// Where the box at `offset` ends: a 32-bit length and a type, or 1 and a 64-bit length; 0 runs to
// the end of the file.
std::optional<uint64_t> Mp4PartEnd(GrowingFile& file, uint64_t offset) {
  const std::optional<uint64_t> length = NumberAt(file, offset, 4);
  if (!length) return PastTheEnd;
  if (*length == 0) return std::nullopt;
  if (*length != 1) return *length < 8 ? std::nullopt : std::optional(Plus(offset, *length));
  const std::optional<uint64_t> large = NumberAt(file, offset + 8, 8);
  if (!large) return PastTheEnd;
  return *large < 16 ? std::nullopt : std::optional(Plus(offset, *large));
}

// A variable-length number: the count of leading zero bits in its first byte tells its length.
struct VariableNumber {
  uint64_t Value;
  uint64_t Length;
  bool IsUnknown;  // all value bits set
};

// Nothing when the file ends inside it, or its first byte is 0, which no valid one has.
std::optional<VariableNumber> VariableAt(GrowingFile& file, uint64_t offset) {
  const std::optional<uint64_t> first = NumberAt(file, offset, 1);
  if (!first || *first == 0) return std::nullopt;
  const int length = std::countl_zero(static_cast<uint8_t>(*first)) + 1;
  const std::optional<uint64_t> whole = NumberAt(file, offset, length);
  if (!whole) return std::nullopt;
  const uint64_t valueBits = 7 * static_cast<uint64_t>(length);
  const uint64_t value = *whole & ((uint64_t{1} << valueBits) - 1);
  return VariableNumber{value, static_cast<uint64_t>(length),
                        value == (uint64_t{1} << valueBits) - 1};
}

// An element: its identifier, then its length, then its content.
std::optional<uint64_t> MatroskaPartEnd(GrowingFile& file, uint64_t offset) {
  const std::optional<VariableNumber> id = VariableAt(file, offset);
  if (!id) return PastTheEnd;
  const std::optional<VariableNumber> length = VariableAt(file, offset + id->Length);
  if (!length) return PastTheEnd;
  if (length->IsUnknown) return std::nullopt;
  return Plus(offset + id->Length + length->Length, length->Value);
}

}  // namespace

std::optional<uint64_t> DeclaredLength(GrowingFile& file, ContainerFamily family) {
  const std::optional<uint64_t> size = file.Size();
  if (!size) return std::nullopt;
  uint64_t end = 0;
  for (int part = 0; part < MostParts && end < *size; ++part) {
    const std::optional<uint64_t> next =
        family == ContainerFamily::Mp4 ? Mp4PartEnd(file, end) : MatroskaPartEnd(file, end);
    // A part too short to hold its own header says nothing, and the file is damaged anyway.
    if (!next || *next <= end) return std::nullopt;
    end = *next;
  }
  return end;
}

}  // namespace Kerbside
