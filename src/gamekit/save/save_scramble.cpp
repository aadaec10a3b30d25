// The save file's scramble. All of it is file format: change nothing here.

#include "engine/core/utf8.h"
#include "engine/io/crypto.h"
#include "gamekit/save/save_system.h"
#include "shared/shared_utils.h"

namespace Kerbside {
namespace {

constexpr int DefaultSeed = 731'902'467;
constexpr int ProjectIdMask = 0xB5;

constexpr char32_t FirstPairedCharacter = 0x10000;
constexpr char16_t HighSurrogate = 0xD800;
constexpr char16_t LowSurrogate = 0xDC00;
constexpr char16_t SurrogateBits = 0x3FF;

// Clearing the low ten bits leaves the half's base: 0xDE00 gives 0xDC00.
bool IsSurrogate(char16_t unit, char16_t half) { return (unit & ~SurrogateBits) == half; }

std::u16string ToUnits(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    char32_t character = TakeCharacter(text, Surrogates::Kept);
    if (character >= FirstPairedCharacter) {
      // U+1F600 less 0x10000 is 0xF600, which splits into 0xD83D and 0xDE00.
      character -= FirstPairedCharacter;
      units += static_cast<char16_t>(HighSurrogate | character >> 10);
      character = LowSurrogate | (character & SurrogateBits);
    }
    units += static_cast<char16_t>(character);
  }
  return units;
}

std::string ToText(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    // A half without its partner is kept as a character of its own, since the XOR can produce one
    // anywhere.
    if (IsSurrogate(units[i], HighSurrogate) && i + 1 < units.size() &&
        IsSurrogate(units[i + 1], LowSurrogate)) {
      character = FirstPairedCharacter + ((character & SurrogateBits) << 10);
      character += units[++i] & SurrogateBits;
    }
    AppendCharacter(text, character, Surrogates::Kept);
  }
  return text;
}

}  // namespace

std::string TRN_SaveSystem::EncryptDecryptData(std::string_view gameData) {
  // Only the low 16 bits of the value take part.
  const auto key = static_cast<char16_t>(GetIntegerValue());
  std::u16string units = ToUnits(gameData);
  // XOR undoes itself, so the same call scrambles and restores. A key of 0xD800 would turn A,
  // 0x41, into the lone half 0xD841, which is why both conversions keep surrogates.
  for (char16_t& unit : units) unit ^= key;
  return ToText(units);
}

int TRN_SaveSystem::GetIntegerValue() {
  const int seed =
      SharedUtils::ProjectID == -1 ? DefaultSeed : SharedUtils::ProjectID ^ ProjectIdMask;
  const auto digest = Sha256(std::to_string(seed));
  uint32_t bits = 0;
  // The first byte is the lowest on any machine: 01 02 03 04 gives 0x04030201.
  for (int i = 0; i < 4; ++i) bits |= uint32_t(digest[i]) << (8 * i);
  // The lowest int has no positive counterpart, and gives 0, which scrambles as it would.
  constexpr uint32_t SignBit = 1u << 31;
  // This is the absolute value of the bits read as a signed int: 0xFFFFFFFE, or -2, gives 2.
  return static_cast<int>((bits & SignBit ? 0 - bits : bits) & ~SignBit);
}

}  // namespace Kerbside
