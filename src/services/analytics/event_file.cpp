/*
 * Appends time-stamped JSON lines to one file and moves that file aside before it would grow past
 * MostBytes. Append catches a FileError itself, so logging an event does not fail its caller for
 * that.
 */
#include "services/analytics/event_file.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace Kerbside {
namespace {

std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Clock::WallNow());
  std::tm parts{};
  char text[32];
  // strftime returns the length it wrote, which becomes the length of the string.
  return {text, std::strftime(text, sizeof(text), "%FT%TZ", gmtime_r(&now, &parts))};
}

}  // namespace

EventFile::EventFile(std::string_view fileName) : _path(Folders::Data() / "analytics" / fileName) {}

void EventFile::Append(std::vector<Json::Member> members) {
  members.emplace(members.begin(), "time", UtcNow());
  const std::string line = Json::Object(members).ToText() + '\n';
  try {
    // This must come before the write, since it counts the new line's bytes too.
    MakeRoom(line.size());
    AppendToFile(_path, line);
  } catch (const FileError& error) {
    if (std::exchange(_hasWarned, true)) return;
    Log::Warning(Format("Analytics events are not being recorded. {0}", error.what()));
  }
}

void EventFile::MakeRoom(size_t bytes) const {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(_path, error);
  // A file whose size cannot be read, such as one not yet created, needs no move.
  if (error || size + bytes <= MostBytes) return;
  std::filesystem::rename(_path, _path.string() + ".old", error);
  if (error) throw FileError("move", _path, error.value());
}

}  // namespace Kerbside
