#pragma once

#include <concepts>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Kerbside {

// One value of a Format call, already in its plain text form.
class FormatArgument {
 public:
  FormatArgument(std::string_view text) : _text(text) {}
  FormatArgument(const std::string& text) : _text(text) {}
  FormatArgument(const char* text) : _text(text ? text : "") {}
  FormatArgument(char character) : _text(1, character) {}
  FormatArgument(float number);
  FormatArgument(double number);
  FormatArgument(const std::exception& exception);

  FormatArgument(std::same_as<bool> auto flag) : _text(flag ? "True" : "False") {}
  FormatArgument(NamedEnum auto member) : _text(EnumName(member)) {}

  template <std::integral T>
  FormatArgument(T number) requires(!std::same_as<T, bool>)
      : _text(std::to_string(number)), _isNumber(true) {}

  template <class T>
  FormatArgument(const std::optional<T>& value)
      : FormatArgument(value ? FormatArgument(*value) : FormatArgument("")) {}

  void AppendTo(std::string& output, std::string_view style) const;

 private:
  std::string _text;
  bool _isNumber = false;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

// Replaces each `{N}` or `{N:style}` by the Nth argument; anything else stands as it is, and what
// is inserted is never read as a format.
//
// Enums are written by member name, booleans as True and False, floats in their shortest form, an
// exception as its type and message, an absent value as nothing. A number's style is `F2` (two
// decimals) or a picture such as `00` or `0.0`; halves round away from zero.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace Kerbside
