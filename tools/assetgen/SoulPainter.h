#pragma once

#include <vector>

#include "ItemList.h"
#include "PictureBook.h"

namespace assetgen {

// The soul's idle and burst animation frames and the pickup of every item found in the world.
void addSoulPictures(PictureBook& book, const std::vector<ItemArt>& items);

constexpr double kSoulSize = 48;
constexpr double kPickupSize = 84;

}  // namespace assetgen
