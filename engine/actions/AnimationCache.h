#pragma once

#include <map>
#include <string>

#include "engine/actions/Animation.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Named frame animations, shared by every sprite that plays them.
class AnimationCache {
 public:
  // Replaces an animation of the same name; a null animation is ignored.
  void addAnimation(Animation* animation, const std::string& name);
  // Null when there is none of that name.
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  // Drops every animation.
  void purge() { animations_.clear(); }
  size_t getAnimationCount() const { return animations_.size(); }

 private:
  std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
