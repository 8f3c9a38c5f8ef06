#pragma once

#include <vector>

#include "ItemList.h"
#include "PictureBook.h"

namespace assetgen {

// Buttons, toggles, icons and badges of every scene, with each item's buttons and icon.
void addUiPictures(PictureBook& book, const std::vector<ItemArt>& items);

}  // namespace assetgen
