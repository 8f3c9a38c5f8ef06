#pragma once

#include <string>
#include <vector>

#include "Skeleton.h"
#include "WorldArt.h"

namespace assetgen {

// The ten animated obstacles: "animation-01" idles, "animation-02" breaks the obstacle into
// pieces that fly off and fade. The skeleton's origin is the obstacle's lower-left corner.
std::vector<SkeletonDef> makeObstacleRigs();
// Their still pictures ("data_571.png" ...), the same art the skeletons are cut from.
std::vector<ObjectArt> makeObstacleArt();

}  // namespace assetgen
