#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/RefCounted.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::addObject(RefCounted* object) {
  objects_.push_back(object);
}

void AutoreleasePool::drain() {
  // A destructor may autorelease new objects; those wait for the next drain.
  std::vector<RefCounted*> draining;
  draining.swap(objects_);
  for (RefCounted* object : draining) {
    object->release();
  }
}

bool AutoreleasePool::contains(const RefCounted* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
