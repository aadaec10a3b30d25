#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Small text helpers. Letter case and white space are ASCII's, whatever the locale.
namespace Kerbside {

enum class LetterCase { Exact, Ignored };

std::string ToLower(std::string_view text);
bool SameText(std::string_view a, std::string_view b, LetterCase letterCase);
bool Contains(std::string_view text, std::string_view part);
// The result points into `text`.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
// Two lower-case digits for each byte.
std::string ToHex(std::span<const uint8_t> bytes);

}  // namespace Kerbside
