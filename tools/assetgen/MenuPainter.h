#pragma once

#include "PictureBook.h"

namespace assetgen {

// Scene backgrounds, popups, the loading screen, the splash, the achievement list pieces,
// tutorial prompts, the gift and the map gate.
void addMenuPictures(PictureBook& book);

// The game's title lettering, centred on (cx, cy); shared by the logo, the splash and the menu.
void drawTitle(Canvas& c, double cx, double cy, double size);

}  // namespace assetgen
