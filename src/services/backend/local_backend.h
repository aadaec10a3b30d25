#pragma once

#include <string_view>

#include "engine/io/web_message.h"

namespace Kerbside {

// The maker's backend, answered in this process from the asset folder: backend/accounts.json says
// which signature belongs to which project, and the setting LocalProjectFile names the record. The
// campaign videos of backend/videos/ are served to anyone, at /videos/ and their file name, and so
// is a plain answer at / for a connectivity probe. Reviews posted to /review/add are appended to
// ReviewFile in the data folder. An error answer is {"detail": "..."}.
class LocalBackend {
 public:
  static constexpr std::string_view Host = "backend.invalid";
  // One JSON object a line: time, pid, platform, version, userid, rating and review.
  static constexpr const char* ReviewFile = "Reviews.jsonl";

  // Serves from now on if `coreUrl` is on Host. Any other address is a real server's.
  static void Install(std::string_view coreUrl);

 private:
  static WebAnswer Answer(const Url& url, const WebQuery& query);
};

}  // namespace Kerbside
