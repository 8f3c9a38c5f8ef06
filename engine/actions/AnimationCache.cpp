/*
 * Keeps animations by name in a map whose counted references hold each one until its entry is
 * replaced or removed.
 */
#include "engine/actions/AnimationCache.h"

namespace engine {

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (animation != nullptr) {
    animations_[name] = animation;
  }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto found = animations_.find(name);
  // The caller gets a plain pointer; the reference stays with the map.
  return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
  animations_.erase(name);
}

}  // namespace engine
