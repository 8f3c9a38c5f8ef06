#include "engine/nodes/Scene.h"

#include "engine/core/Director.h"

namespace engine {

bool Scene::setUp() {
  if (!Node::setUp()) {
    return false;
  }
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

}  // namespace engine
