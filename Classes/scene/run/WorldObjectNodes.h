#pragma once

#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

// The nodes of the world objects on screen, by the object's tag. The model
// keeps tags unique among live objects; the registry keeps a reference on
// each node so that it never points at a node its layer already dropped.
class WorldObjectNodes {
 public:
  // A registered node, and whether it is a skeleton: skeletons stand on
  // their object's point, pictures on its centre.
  struct Placed {
    engine::Node* node = nullptr;
    bool skeleton = false;
  };

  // Registers a node that is already in its layer. A node still registered
  // under the same tag (its object went without a word) leaves its layer.
  void add(int tag, engine::Node* node);
  // Null when the tag has no node.
  engine::Node* find(int tag) const;
  // The node of the tag when it sits in `layer`, else null.
  engine::Node* findIn(int tag, const engine::Node* layer) const;
  // The same with the kind of node, known since it was registered, so that
  // placing the objects every frame asks no node its type.
  Placed findPlacedIn(int tag, const engine::Node* layer) const;
  // Takes the node of the tag out of `layer` and of the registry; false
  // when the tag has no node in that layer.
  bool remove(int tag, const engine::Node* layer);
  void clear() { nodes_.clear(); }
  size_t size() const { return nodes_.size(); }

 private:
  struct Entry {
    engine::RefPtr<engine::Node> node;
    bool skeleton = false;
  };

  std::unordered_map<int, Entry> nodes_;
};
