/*
 * Sets up the base layer, then the back button, its menu and its place, and gives up with false
 * once a step fails.
 */
#include "scene/menu/BackButtonLayer.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "scene/NodeFactory.h"

bool BackButtonLayer::setUp(NodeFactory& nodes, engine::MenuItem::Callback callback) {
  if (!Layer::setUp()) {
    return false;
  }
  button_ =
      nodes.createButton("button_back_normal.png", "button_back_selected.png", std::move(callback));
  engine::Menu* menu = button_ ? engine::Menu::create(button_.get()) : nullptr;
  if (menu == nullptr) {
    return false;
  }
  // Esc and the pad's back button do what this button does.
  button_->addShortcut(engine::KeyCommand::Back);
  const engine::SizeF visible = engine::Director::getInstance()->getVisibleSize();
  const engine::SizeF size = button_->getContentSize();
  // On a view 720 high, a button of 80 by 60 is centred at (50, 680), 10 from both edges.
  button_->setPosition(size.width * 0.5f + 10.0f, visible.height - size.height * 0.5f - 10.0f);
  menu->setPosition(0.0f, 0.0f);
  addChild(menu);
  return true;
}
