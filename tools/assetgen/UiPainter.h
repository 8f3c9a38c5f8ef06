#pragma once

#include "PictureBook.h"

namespace assetgen {

// Buttons, toggles, icons and badges of every scene.
void addUiPictures(PictureBook& book);

}  // namespace assetgen
