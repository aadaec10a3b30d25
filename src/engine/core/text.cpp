/*
 * Case folding and trimming change or drop only ASCII bytes, so multi-byte UTF-8 characters pass
 * through whole.
 */
#include "engine/core/text.h"

#include <algorithm>

namespace Kerbside {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

bool SameText(std::string_view a, std::string_view b, LetterCase letterCase) {
  // Ignoring case folds both sides byte by byte without building new strings; texts of different
  // lengths never match.
  return letterCase == LetterCase::Exact ? a == b : std::ranges::equal(a, b, {}, Lower, Lower);
}

// An empty part is found in any text, even an empty one.
bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(WhiteSpace);
  // Blank text has no first character to keep, and substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string ToHex(std::span<const uint8_t> bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  // The high half comes first: 0x4B becomes "4b".
  for (const uint8_t byte : bytes) text += {Digits[byte >> 4], Digits[byte & 0xF]};
  return text;
}

}  // namespace Kerbside
