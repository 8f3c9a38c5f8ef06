#pragma once

#include <vector>

#include "ItemList.h"
#include "Skeleton.h"

namespace assetgen {

// Run-scene effects (die, protect, invisible, transform, item, resume) and the tsunami. The
// item effect flashes each item with a pickup, as the animation of its type, "animation-01"
// for type 1.
std::vector<SkeletonDef> makeEffectRigs(const std::vector<ItemArt>& items);
SkeletonDef makeTsunami();
// Menu skeletons: title (404), shop selection (403), upgrade star (355), beast symbol (71),
// game over wave (205).
std::vector<SkeletonDef> makeMenuRigs();

}  // namespace assetgen
