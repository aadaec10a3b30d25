#pragma once

#include <string>
#include <string_view>

#include "engine/io/web_message.h"
#include "shared/enums.h"

namespace Kerbside {

// The backend's project record: GET CORE_URL/trn/project?pid=...&platform=...&version=..., each
// value escaped, with the signature as a header. The game kit asks for it at start-up, and the
// mediation demo again from its button.
WebQuery ProjectQuery(int projectId, Platforms platform, std::string_view version,
                      const std::string& signature);

}  // namespace Kerbside
