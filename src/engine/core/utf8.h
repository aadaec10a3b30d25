#pragma once

#include <string>
#include <string_view>

namespace Kerbside {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// UTF-8 has no place for half of a UTF-16 pair. Kept, it takes the three bytes of its number.
enum class Surrogates { Replaced, Kept };

// Removes the first character from a text that is not empty and returns it. A byte that starts no
// valid sequence is removed alone and gives ReplacementCharacter.
char32_t TakeCharacter(std::string_view& text, Surrogates surrogates = Surrogates::Replaced);

// At most `longest` bytes of the text, cut where a character begins.
std::string_view CutAtCharacter(std::string_view text, size_t longest);

// A value beyond Unicode is written as ReplacementCharacter.
void AppendCharacter(std::string& text, char32_t character,
                     Surrogates surrogates = Surrogates::Replaced);

}  // namespace Kerbside
