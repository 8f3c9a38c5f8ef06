#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// A holder's reference: retains on set, releases on reset, and setting the
// object it already holds does nothing.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object) {
    if (object_ != nullptr) {
      object_->retain();
    }
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  template <typename U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(const RefPtr& other) {
    set(other.object_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      reset();
      object_ = other.object_;
      other.object_ = nullptr;
    }
    return *this;
  }
  RefPtr& operator=(T* object) {
    set(object);
    return *this;
  }

  // The new object is retained before the old one is released, so setting an
  // object that only the old one keeps alive is safe.
  void set(T* object) {
    if (object == object_) {
      return;
    }
    if (object != nullptr) {
      object->retain();
    }
    T* old = object_;
    object_ = object;
    if (old != nullptr) {
      old->release();
    }
  }
  void reset() { set(nullptr); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

template <typename T, typename U>
bool operator==(const RefPtr<T>& a, const RefPtr<U>& b) {
  return a.get() == b.get();
}
template <typename T, typename U>
bool operator!=(const RefPtr<T>& a, const RefPtr<U>& b) {
  return a.get() != b.get();
}
template <typename T>
bool operator==(const RefPtr<T>& a, const T* b) {
  return a.get() == b;
}
template <typename T>
bool operator!=(const RefPtr<T>& a, const T* b) {
  return a.get() != b;
}
template <typename T>
bool operator==(const RefPtr<T>& a, std::nullptr_t) {
  return a.get() == nullptr;
}
template <typename T>
bool operator!=(const RefPtr<T>& a, std::nullptr_t) {
  return a.get() != nullptr;
}

}  // namespace engine
