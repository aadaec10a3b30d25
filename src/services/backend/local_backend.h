#pragma once

#include <string_view>

#include "engine/io/web_message.h"

namespace Kerbside {

// The maker's backend, answered in this process from the asset folder: backend/accounts.json says
// which signature belongs to which project, and the setting LocalProjectFile names the record. The
// campaign videos of backend/videos/ are served to anyone, at /videos/ and their file name. An
// error answer is {"detail": "..."}.
class LocalBackend {
 public:
  static constexpr std::string_view Host = "backend.invalid";

  // Serves from now on if `coreUrl` is on Host. Any other address is a real server's.
  static void Install(std::string_view coreUrl);

 private:
  static WebAnswer Answer(const Url& url, const WebQuery& query);
};

}  // namespace Kerbside
