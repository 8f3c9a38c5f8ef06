#pragma once

#include "engine/spine/SkeletonData.h"

// The small test skeleton in tests/fixtures/spine: "rig.json" over
// "rig.atlas", read through the director's files (the fixtures folder is
// the resource root of EngineTest). Null when it cannot be read.
engine::spine::SkeletonData* loadRigData(float scale = 1.0f);
