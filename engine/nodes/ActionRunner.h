#pragma once

namespace engine {

class Action;
class Node;

// What runs the actions given to nodes: the director's action manager.
// Nodes hand their actions over through this, so the actions, which work
// on nodes, stay above them.
class ActionRunner {
 public:
  virtual void addAction(Action* action, Node* target, bool paused) = 0;
  virtual void removeAction(Action* action) = 0;
  virtual void removeActionByTag(int tag, const Node* target) = 0;
  virtual void removeAllActionsFromTarget(const Node* target) = 0;
  virtual Action* getActionByTag(int tag, const Node* target) const = 0;
  virtual int getNumberOfRunningActionsInTarget(const Node* target) const = 0;
  virtual void pauseTarget(const Node* target) = 0;
  virtual void resumeTarget(const Node* target) = 0;

 protected:
  ~ActionRunner() = default;
};

}  // namespace engine
