#pragma once

#include "PictureBook.h"

namespace assetgen {

// The soul's idle and burst animation frames and the four item pickups.
void addSoulPictures(PictureBook& book);

constexpr double kSoulSize = 48;
constexpr double kPickupSize = 84;

}  // namespace assetgen
