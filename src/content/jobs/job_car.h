#pragma once

#include "content/jobs/job_list.h"
#include "content/jobs/wire_rig.h"
#include "engine/scene/object_template.h"

namespace Kerbside {

constexpr const char* JobCarName = "JobCar";

// The car of a job, fitted out for the way that it is to be taken.
ObjectTemplate JobCarTemplate(const JobPlan& job, const WireGuide& guide);

}  // namespace Kerbside
