#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace engine {

// A sprite for a picture name: the sprite frame of that name when a loaded
// sheet has one, else the picture file of that name. Null (logged by the
// sprite) when neither exists.
Sprite* spriteFromName(const std::string& name);

}  // namespace engine
