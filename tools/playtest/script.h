#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kerbside {

// A step that is written wrongly, or whose expectation is not met.
class StepFailure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

struct Word {
  std::string Text;
  bool IsQuoted = false;
};

// One line of a script.
struct Step {
  const std::string& Text(size_t index) const { return Arguments.at(index).Text; }
  // A number that is finite and not negative; the fallback stands for one that is left out.
  double Number(size_t index, double fallback = 0) const;
  // One letter for each argument: n for a number, t for a quoted text, w for any other word.
  std::string Shape() const;

  int Line = 0;
  std::string Source;
  std::string Name;
  std::vector<Word> Arguments;
};

// Words are parted by blanks. Within double quotes, \n is a line break and a backslash keeps any
// other character as it is. Outside them, # starts a comment. Throws StepFailure with the line's
// number.
std::vector<Step> ParseScript(std::istream& script);

}  // namespace Kerbside
