#pragma once

#include "PictureBook.h"
#include "Skeleton.h"

namespace assetgen {

// The fifteen beasts: three body plans (1 winged flyer, 2 horned brute, 3 quick critter), five
// levels each that change colours, horns, wings, tail and aura. Beast ids 1..15 as in the beast
// catalogue; the skeleton's origin is the lower-left corner of the form's collision box.
SkeletonDef makeBeast(int id);

// The three selector pictures of every beast, drawn from its posed skeleton.
void addBeastIcons(PictureBook& book);

}  // namespace assetgen
