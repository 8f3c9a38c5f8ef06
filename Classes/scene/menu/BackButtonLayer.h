#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItemImage.h"

class NodeFactory;

// The back button in the top-left corner of the menu screens, alone in
// its menu on a layer of its own.
class BackButtonLayer : public engine::Layer {
 public:
  static BackButtonLayer* create(NodeFactory& nodes, engine::MenuItem::Callback callback) {
    return engine::createWithSetUp<BackButtonLayer>(nodes, std::move(callback));
  }
  bool setUp(NodeFactory& nodes, engine::MenuItem::Callback callback);

  engine::MenuItemImage* getButton() const { return button_.get(); }

 private:
  engine::RefPtr<engine::MenuItemImage> button_;
};
