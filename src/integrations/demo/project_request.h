#pragma once

#include <string>
#include <string_view>

#include "engine/io/web_message.h"
#include "shared/backend_records.h"
#include "shared/enums.h"

// The demo's own copy of the game kit's project request.
namespace Kerbside {

// GET CORE_URL/trn/project?pid=...&platform=...&version=..., each value escaped, with the
// signature as a header.
WebQuery ProjectQuery(int projectId, Platforms platform, std::string_view version,
                      const std::string& signature);

// The record as one line of JSON, with every value of its keys and ad unit ids blanked.
std::string DescribeProject(Project project);

}  // namespace Kerbside
