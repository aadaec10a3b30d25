#pragma once

// What nearly every game script needs.

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/finally.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/destruction.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_search.h"
