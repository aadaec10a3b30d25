/*
 * Throws the errors for a facility used without an engine and for one constructed while another
 * exists.
 */
#include "engine/core/facility.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace Kerbside {

void ThrowNoEngine(const std::type_info& facility) {
  throw std::logic_error(TypeName(facility) + " was used while no engine is running.");
}

void ThrowSecondEngine() { throw std::logic_error("An engine is already running."); }

}  // namespace Kerbside
