/*
 * Cuts, reads and writes UTF-8 by whole characters. Reading and writing share one test for valid
 * code points and put ReplacementCharacter in place of what fails it.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace Kerbside {
namespace {

bool IsCharacter(char32_t c, Surrogates surrogates) {
  return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF || surrogates == Surrogates::Kept);
}

size_t EncodedLength(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

}  // namespace

std::string_view CutAtCharacter(std::string_view text, size_t longest) {
  if (text.size() <= longest) return text;
  constexpr unsigned char ContinuationMask = 0xC0, Continuation = 0x80;
  size_t end = longest;
  // text[end] is the first byte to be dropped; if it continues a character, the cut moves back to
  // that character's lead. E2 82 AC cut at 2 leaves nothing.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & ContinuationMask) == Continuation)
    --end;
  return text.substr(0, end);
}

char32_t TakeCharacter(std::string_view& text, Surrogates surrogates) {
  const std::string_view bytes = text;
  // Taken up front, so a malformed sequence costs one byte and the next call resumes right after
  // it. The text must not be empty.
  text.remove_prefix(1);

  const auto lead = static_cast<unsigned char>(bytes[0]);
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > bytes.size()) return ReplacementCharacter;

  // Keeps the lead's payload bits: E2 82 AC has length 3, so 2, 0x02 and 0x2C join to 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (const char next : bytes.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return ReplacementCharacter;
    character = character << 6 | (next & 0x3F);
  }
  // The length check refuses overlong forms: C1 81 decodes to 0x41, which needs one byte, not two.
  if (!IsCharacter(character, surrogates) || EncodedLength(character) != length) {
    return ReplacementCharacter;
  }

  text.remove_prefix(length - 1);
  return character;
}

void AppendCharacter(std::string& text, char32_t character, Surrogates surrogates) {
  if (!IsCharacter(character, surrogates)) character = ReplacementCharacter;
  constexpr unsigned char LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  size_t following = EncodedLength(character) - 1;
  text += static_cast<char>(LeadMarks[following] | character >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

}  // namespace Kerbside
