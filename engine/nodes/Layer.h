#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// A full-screen grouping node that scenes stack their parts in.
class Layer : public Node {
 public:
  static Layer* create() { return createWithSetUp<Layer>(); }
  bool setUp() override;
};

}  // namespace engine
