/*
 * Demangles a type's name and drops the scopes before it, or works on the raw name if demangling
 * fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Kerbside {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from the first '<' leaves template arguments whole: a::B<c::D> gives B<c::D>.
  const size_t lastScope = name.rfind("::", name.find('<'));
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace Kerbside
