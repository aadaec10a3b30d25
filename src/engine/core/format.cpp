/*
 * Turns values into text and puts them into format strings. A number becomes plain decimal text
 * when its FormatArgument is built, and a style later works on that text alone, by cutting,
 * rounding and padding its digits. FormatList goes through the format once and copies whatever
 * does not parse as a field with a valid index.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/type_name.h"

namespace Kerbside {
namespace {

constexpr size_t NotFound = std::string_view::npos;

struct NumberStyle {
  size_t WholeDigits = 1;
  size_t Decimals = 0;
};

template <class T>
std::string ShortestText(T number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  // Catches negative zero too, which would otherwise keep its sign.
  if (number == 0) return "0";
  char digits[400];  // the smallest double has 324 decimals
  return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

// Accepts 0 to 255 and nothing else: empty text, a sign, trailing characters or a larger number
// give no value.
std::optional<size_t> ParseCount(std::string_view text) {
  unsigned char count = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return count;
}

std::optional<NumberStyle> ParseStyle(std::string_view style) {
  if (style.starts_with('F')) {
    const std::optional<size_t> decimals = ParseCount(style.substr(1));
    return decimals ? std::optional(NumberStyle{1, *decimals}) : std::nullopt;
  }
  if (!style.starts_with('0') || style.find_first_not_of("0.") != NotFound) return std::nullopt;
  const size_t point = style.find('.');
  // "00" asks for two whole digits and no decimals, "0.00" for one whole digit and two decimals.
  if (point == NotFound) return NumberStyle{style.size(), 0};
  return NumberStyle{point, style.size() - point - 1};
}

// "199" becomes "200". "99" first turns into "00", then gains a leading 1 to give "100".
void AddOneToLastDigit(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    *digit = *digit == '9' ? '0' : static_cast<char>(*digit + 1);
    if (*digit != '0') return;
  }
  digits.insert(digits.begin(), '1');
}

// Rounds the decimal text and not the binary value, so that 0.15f is a half as it reads.
std::string Styled(std::string_view number, NumberStyle style) {
  const bool isNegative = number.starts_with('-');
  if (isNegative) number.remove_prefix(1);
  // Without a point, the whole text counts as whole digits and the fraction is empty.
  const size_t point = std::min(number.find('.'), number.size());
  const std::string_view fraction = number.substr(std::min(point + 1, number.size()));

  // The digits are handled without their point. "2.345" with two decimals gives "234", the
  // following 5 raises it to "235", and the point goes back in for "2.35". A short fraction is
  // filled up, so "7" becomes "700" and then "7.00".
  std::string digits(number.substr(0, point));
  digits += fraction.substr(0, style.Decimals);
  digits.resize(point + style.Decimals, '0');
  if (fraction.size() > style.Decimals && fraction[style.Decimals] >= '5')
    AddOneToLastDigit(digits);

  const size_t width = style.WholeDigits + style.Decimals;
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  // Tested after rounding, so "-0.001" with two decimals gives "0.00" without a sign.
  const bool isZero = digits.find_first_not_of('0') == NotFound;
  if (style.Decimals > 0) digits.insert(digits.size() - style.Decimals, 1, '.');
  return isNegative && !isZero ? '-' + digits : digits;
}

}  // namespace

FormatArgument::FormatArgument(float number)
    : _text(ShortestText(number)), _isNumber(std::isfinite(number)) {}

FormatArgument::FormatArgument(double number)
    : _text(ShortestText(number)), _isNumber(std::isfinite(number)) {}

FormatArgument::FormatArgument(const std::exception& exception)
    : _text(TypeName(typeid(exception)) + ": " + exception.what()) {}

void FormatArgument::AppendTo(std::string& output, std::string_view style) const {
  // Text that is no finite number, or a style that does not parse, leaves the plain text as it is.
  const std::optional<NumberStyle> numberStyle = _isNumber ? ParseStyle(style) : std::nullopt;
  output += numberStyle ? Styled(_text, *numberStyle) : _text;
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string output;
  for (size_t i = 0; i < format.size(); ++i) {
    // In "{a {0}" the first brace opens no valid field, so it is copied alone and the scan still
    // finds the "{0}" behind it.
    const size_t close = format[i] == '{' ? format.find('}', i) : NotFound;
    if (close != NotFound) {
      const std::string_view field = format.substr(i + 1, close - i - 1);
      const size_t colon = field.find(':');
      const std::optional<size_t> index = ParseCount(field.substr(0, colon));
      if (index && *index < arguments.size()) {
        arguments.begin()[*index].AppendTo(output,
                                           colon == NotFound ? "" : field.substr(colon + 1));
        i = close;
        continue;
      }
    }
    output += format[i];
  }
  return output;
}

}  // namespace Kerbside
