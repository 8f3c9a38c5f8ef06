#pragma once

#include <vector>

#include "Skeleton.h"

namespace assetgen {

// Run-scene effects (die, protect, invisible, transform, item, resume) and the tsunami.
std::vector<SkeletonDef> makeEffectRigs();
SkeletonDef makeTsunami();
// Menu skeletons: title (404), shop selection (403), upgrade star (355), beast symbol (71),
// game over wave (205).
std::vector<SkeletonDef> makeMenuRigs();

}  // namespace assetgen
