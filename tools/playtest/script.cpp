/*
 * Reads a script into steps, keeping each argument as text with a mark for quotes. Numbers are
 * read from that text on demand, and Shape and Number both judge them by NumberIn, so an argument
 * with the shape n can be read by Number without throwing.
 */
#include "playtest/script.h"

#include <charconv>
#include <optional>

#include "engine/core/format.h"

namespace Kerbside {
namespace {

constexpr double LargestNumber = 1e7;

std::optional<double> NumberIn(const Word& word) {
  const std::string_view text = word.Text;
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  const bool isValid =
      error == std::errc() && end == text.end() && number >= 0 && number <= LargestNumber;
  return isValid && !word.IsQuoted ? std::optional(number) : std::nullopt;
}

Word TakeQuoted(std::string_view& line, int lineNumber) {
  Word word{.IsQuoted = true};
  // Starts behind the opening quote, which the caller has seen, and leaves the line just after the
  // closing one.
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return word;
    }
    const bool isEscaped = line[i] == '\\' && i + 1 < line.size();
    if (isEscaped) ++i;
    word.Text += isEscaped && line[i] == 'n' ? '\n' : line[i];
  }
  throw StepFailure(Format("line {0}: A closing quote is missing.", lineNumber));
}

Word TakeBare(std::string_view& line) {
  const std::string_view text = line.substr(0, line.find_first_of(" \t"));
  line.remove_prefix(text.size());
  return {std::string(text)};
}

}  // namespace

double Step::Number(size_t index, double fallback) const {
  // value() throws for a word that is no number, so the shape must be checked first, as
  // Player::VerbOf does.
  return index < Arguments.size() ? NumberIn(Arguments[index]).value() : fallback;
}

std::string Step::Shape() const {
  std::string shape;
  for (const Word& word : Arguments) shape += word.IsQuoted ? 't' : NumberIn(word) ? 'n' : 'w';
  return shape;
}

std::vector<Step> ParseScript(std::istream& script) {
  std::vector<Step> steps;
  int lineNumber = 0;
  for (std::string source; std::getline(script, source);) {
    // Lines are counted before blank ones and comments are skipped, so messages give the script's
    // own numbering.
    Step step{.Line = ++lineNumber, .Source = std::string(Trim(source))};
    std::string_view rest = step.Source;
    if (rest.empty() || rest.starts_with('#')) continue;
    step.Name = TakeBare(rest).Text;
    // A # matters only where a word would begin, so a#b stays one word.
    for (rest = Trim(rest); !rest.empty() && !rest.starts_with('#'); rest = Trim(rest)) {
      step.Arguments.push_back(rest.starts_with('"') ? TakeQuoted(rest, lineNumber)
                                                     : TakeBare(rest));
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace Kerbside
