#pragma once

#include <string>
#include <typeinfo>

namespace Kerbside {

// The name of a type as written in its declaration, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Kerbside
