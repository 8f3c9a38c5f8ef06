/*
 * Gives a new layer the director's visible size, read once at set-up.
 */
#include "engine/nodes/Layer.h"

#include "engine/core/Director.h"

namespace engine {

bool Layer::setUp() {
  if (!Node::setUp()) {
    return false;
  }
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

}  // namespace engine
