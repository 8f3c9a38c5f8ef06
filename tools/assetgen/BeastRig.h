#pragma once

#include "PictureBook.h"
#include "Skeleton.h"

namespace assetgen {

// The fifteen beasts: three body plans (1 winged flyer, 2 horned brute, 3 quick critter), five
// levels each that change colours, horns, wings, tail and aura. Beast ids 1..15 as in the beast
// catalogue; the skeleton's origin is the lower-left corner of the form's collision box.
SkeletonDef makeBeast(int id);

// The top beast of each form in mid-stride, lower-left corners of their boxes along a ground line
// at canvas y `ground`, from x `left` on: the crowd of the splash and the main menu. The flyer
// circles ahead, or, where the middle of the screen must stay free, above the brute.
void drawBeastParade(Canvas& c, double left, double ground, double scale, bool flyerAhead);

// The three selector pictures of every beast, drawn from its posed skeleton.
void addBeastIcons(PictureBook& book);

}  // namespace assetgen
