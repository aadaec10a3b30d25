#pragma once

#include <string>
#include <string_view>

namespace Kerbside {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Removes the first character from a text that is not empty and returns it. A byte that starts no
// valid sequence is removed alone and gives ReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);

// A surrogate or a value beyond Unicode is written as ReplacementCharacter.
void AppendCharacter(std::string& text, char32_t character);

}  // namespace Kerbside
