/*
 * Defines the one shared port table and registers it with StaticReset.
 */
#include "mediation/ports/mediation_ports.h"

#include "engine/core/static_reset.h"

namespace Kerbside {

MediationPorts MediationPorts::Plugged;

namespace {
const StaticReset resetPorts(MediationPorts::Plugged);
}

}  // namespace Kerbside
