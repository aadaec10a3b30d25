#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "engine/scene/component.h"

namespace Kerbside {

// A file of JSON lines in the data folder's "analytics". When it is full it moves to its name plus
// ".old", in place of the one before, so the two never hold more than twice MostBytes.
class EventFile final : public Component {
 public:
  static constexpr uintmax_t MostBytes = 512 * 1024;

  explicit EventFile(std::string_view fileName);

  // One line, with the time in front. The first failure is a warning, and the rest are silent.
  void Append(std::vector<Json::Member> members);

 private:
  void MakeRoom(size_t bytes) const;

  std::filesystem::path _path;
  bool _hasWarned = false;
};

}  // namespace Kerbside
