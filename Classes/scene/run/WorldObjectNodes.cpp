/*
 * Maps each tag to one node and takes a node out of its parent when it is replaced or removed,
 * though not on clear.
 */
#include "scene/run/WorldObjectNodes.h"

void WorldObjectNodes::add(int tag, engine::Node* node) {
  auto found = nodes_.find(tag);
  if (found != nodes_.end()) {
    // Without this return, registering the same node twice would take it out of its layer.
    if (found->second.get() == node) {
      return;
    }
    found->second->removeFromParent();
  }
  nodes_[tag] = node;
}

engine::Node* WorldObjectNodes::find(int tag) const {
  auto found = nodes_.find(tag);
  return found != nodes_.end() ? found->second.get() : nullptr;
}

engine::Node* WorldObjectNodes::findIn(int tag, const engine::Node* layer) const {
  engine::Node* node = find(tag);
  return node != nullptr && node->getParent() == layer ? node : nullptr;
}

bool WorldObjectNodes::remove(int tag, const engine::Node* layer) {
  engine::Node* node = findIn(tag, layer);
  if (node == nullptr) {
    return false;
  }
  node->removeFromParent();
  // Erased last, because the map's reference keeps the node alive during removeFromParent.
  nodes_.erase(tag);
  return true;
}
