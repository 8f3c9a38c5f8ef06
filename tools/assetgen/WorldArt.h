#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

// The picture of one world object (floor, terrain block, obstacle, decoration), by content code.
// Its size is the object's size in the content database.
struct ObjectArt {
  std::string code;
  double width = 0, height = 0;
  std::function<void(Canvas&)> paint;
  double period = 0;  // floor pieces: laid end to end this far apart, a unit inside the picture
};

std::vector<ObjectArt> makeWorldObjectArt();

}  // namespace assetgen
