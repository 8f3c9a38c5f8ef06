/*
 * Counts references and deletes the object at zero, so objects must live on the heap.
 */
#include "engine/base/RefCounted.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

RefCounted::~RefCounted() = default;

void RefCounted::retain() {
  assert(referenceCount_ > 0);
  ++referenceCount_;
}

void RefCounted::release() {
  assert(referenceCount_ > 0);
  if (--referenceCount_ == 0) {
    delete this;
  }
}

RefCounted* RefCounted::autorelease() {
  // The count stays unchanged until the pool drains.
  AutoreleasePool::getInstance().addObject(this);
  return this;
}

}  // namespace engine
