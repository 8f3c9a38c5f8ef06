#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// The root of what is on screen; it covers the visible size and its anchor
// is its lower-left corner.
class Scene : public Node {
 public:
  static Scene* create() { return createWithSetUp<Scene>(); }
  bool setUp() override;
};

}  // namespace engine
