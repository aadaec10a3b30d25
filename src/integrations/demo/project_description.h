#pragma once

#include <string>

#include "shared/backend_records.h"

namespace Kerbside {

// The record as one line of JSON, with every value of its keys and ad unit ids blanked.
std::string DescribeProject(Project project);

}  // namespace Kerbside
