/*
 * Turns key events into focus moves, button presses or declared actions. setUp() ties a keyboard
 * listener to this node, and its callback feeds keyPressed(), which maps the key to a command and
 * tries the ways of handling it in a fixed order. visit() draws the focus after the node tree, so
 * it lies on top.
 */
#include "engine/nodes/Scene.h"

#include "engine/input/ListenerRegistry.h"
#include "engine/nodes/NodeServices.h"

namespace engine {

bool Scene::setUp() {
  if (!Node::setUp()) {
    return false;
  }
  NodeServices& services = NodeServices::get();
  setContentSize(services.getVisibleSize());
  keys_ = EventListenerKeyboard::create();
  keys_->onKeyPressed = [this](KeyCode key) { keyPressed(key); };
  services.getListenerRegistry().addEventListenerWithSceneGraphPriority(keys_.get(), this);
  return true;
}

void Scene::setKeyAction(KeyCommand command, KeyAction action) {
  keyActions_[command] = std::move(action);
}

bool Scene::hasKeyAction(KeyCommand command) const {
  auto found = keyActions_.find(command);
  return found != keyActions_.end() && found->second;
}

void Scene::keyPressed(KeyCode key) {
  const KeyCommand command = KeyCommands::forKey(key, arrowsMoveFocus_);
  if (command == KeyCommand::None) {
    return;
  }
  // Whatever runs below may release the last reference to this scene, so one is held until the
  // method returns.
  RefPtr<Scene> keep(this);
  if (command == KeyCommand::Press) {
    focus_.press();
    return;
  }
  if (KeyCommands::isFocusMove(command)) {
    focus_.move(command);
    return;
  }
  auto found = keyActions_.find(command);
  if (found != keyActions_.end() && found->second) {
    // A copy: the action may replace itself.
    const KeyAction action = found->second;
    if (action()) {
      return;
    }
  }
  // Reached when no action is declared or the action returned false.
  RefPtr<MenuItem> item(focus_.findShortcut(command));
  if (item) {
    item->activate();
  }
}

void Scene::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                  const ColorRGBA& parentColor) {
  Node::visit(renderer, parentTransform, parentOpacity, parentColor);
  if (isVisible()) {
    focus_.draw(renderer);
  }
}

}  // namespace engine
