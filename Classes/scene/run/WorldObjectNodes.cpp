/*
 * Maps each tag to one node and checks the node's present parent on layer lookups, so a node that
 * has left its layer counts as absent there even while still registered.
 */
#include "scene/run/WorldObjectNodes.h"

#include "engine/nodes/SkeletonNode.h"

void WorldObjectNodes::add(int tag, engine::Node* node) {
  auto found = nodes_.find(tag);
  if (found != nodes_.end()) {
    // Adding the same node twice must change nothing; going on would take it out of its layer.
    if (found->second.node.get() == node) {
      return;
    }
    found->second.node->removeFromParent();
  }
  nodes_[tag] = Entry{node, dynamic_cast<engine::SkeletonNode*>(node) != nullptr};
}

engine::Node* WorldObjectNodes::find(int tag) const {
  auto found = nodes_.find(tag);
  return found != nodes_.end() ? found->second.node.get() : nullptr;
}

engine::Node* WorldObjectNodes::findIn(int tag, const engine::Node* layer) const {
  return findPlacedIn(tag, layer).node;
}

WorldObjectNodes::Placed WorldObjectNodes::findPlacedIn(int tag, const engine::Node* layer) const {
  auto found = nodes_.find(tag);
  if (found == nodes_.end() || found->second.node->getParent() != layer) {
    return Placed();
  }
  return Placed{found->second.node.get(), found->second.skeleton};
}

bool WorldObjectNodes::remove(int tag, const engine::Node* layer) {
  engine::Node* node = findIn(tag, layer);
  if (node == nullptr) {
    return false;
  }
  // The registry's reference keeps the node alive through this call, so the entry is erased
  // afterwards.
  node->removeFromParent();
  nodes_.erase(tag);
  return true;
}
