#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/ActionRunner.h"
#include "engine/nodes/Node.h"

namespace engine {

// Runs the actions of every node once per frame. It retains each running
// action and its target; an action that is done is stopped and dropped.
class ActionManager final : public ActionRunner {
 public:
  ~ActionManager();

  void addAction(Action* action, Node* target, bool paused) override;
  void removeAction(Action* action) override;
  void removeActionByTag(int tag, const Node* target) override;
  void removeAllActionsFromTarget(const Node* target) override;
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const override;
  int getNumberOfRunningActionsInTarget(const Node* target) const override;
  void pauseTarget(const Node* target) override;
  void resumeTarget(const Node* target) override;
  bool isTargetPaused(const Node* target) const;

  void update(float dt);

 private:
  struct Element {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
  };

  Element* findElement(const Node* target);
  const Element* findElement(const Node* target) const;
  // The same, looking first at index `hint`.
  const Element* findElement(const Node* target, size_t hint) const;
  void stopAndErase(Element& element, size_t index);
  void purgeEmpty();

  std::vector<Element> elements_;
  bool updating_ = false;
};

}  // namespace engine
