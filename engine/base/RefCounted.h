#pragma once

#include <new>
#include <utility>

namespace engine {

// Base of every shared engine and game object. A new object starts with one
// reference held by its creator; `autorelease` hands that reference to the
// frame's pool, which drops it when the frame ends, so an object nobody
// retained by then is destroyed. Holders keep objects through RefPtr.
class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;
  virtual ~RefCounted();

  void retain();
  // Destroys the object when the last reference goes.
  void release();
  // Defers one release to the end of the current frame. Returns this.
  RefCounted* autorelease();
  int getReferenceCount() const { return referenceCount_; }

 protected:
  RefCounted() = default;

 private:
  int referenceCount_ = 1;
};

// The two-phase construction every class follows: allocate, run `setUp` with
// the given arguments, and hand back the object under a deferred release, or
// destroy it and return null when `setUp` fails.
template <typename T, typename... Args>
T* createWithSetUp(Args&&... args) {
  T* object = new (std::nothrow) T();
  if (object == nullptr) {
    return nullptr;
  }
  if (!object->setUp(std::forward<Args>(args)...)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
