/*
 * Words the error for using an empty Ref, telling a target that has died from a reference that
 * holds no slot.
 */
#include "engine/core/ref.h"

#include "engine/core/format.h"
#include "engine/core/type_name.h"

namespace Kerbside {

DeadReference::DeadReference(const std::type_info& target, bool wasEverSet)
    : std::logic_error(Format(wasEverSet ? "The {0} was used after it had been destroyed."
                                         : "The reference to a {0} is not set.",
                              TypeName(target))) {}

}  // namespace Kerbside
