/*
 * Sizes a layer to the visible screen once the node's set-up succeeds.
 */
#include "engine/nodes/Layer.h"

#include "engine/nodes/NodeServices.h"

namespace engine {

bool Layer::setUp() {
  if (!Node::setUp()) {
    return false;
  }
  setContentSize(NodeServices::get().getVisibleSize());
  return true;
}

}  // namespace engine
