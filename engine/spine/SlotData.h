#pragma once

#include <string>

#include "engine/base/ColorRGBA.h"
#include "engine/render/Renderer.h"

namespace engine::spine {

// A slot's setup state: the bone it follows, its tint, the attachment it
// shows ("" for none) and how it blends. Slots are drawn in setup order
// unless an animation reorders them.
struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  ColorRGBA color;
  std::string attachmentName;
  BlendMode blendMode = BlendMode::Normal;
};

}  // namespace engine::spine
