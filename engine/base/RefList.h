#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

namespace engine {

// An ordered list that keeps a reference on each member. It is itself shared
// (event payloads carry lists), so it is built by `create`.
template <typename T>
class RefList : public RefCounted {
 public:
  static RefList* create() { return createWithSetUp<RefList>(); }

  bool setUp() { return true; }

  size_t size() const { return items_.size(); }
  // Signed count, for loops that read the count again on every pass.
  int count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  T* at(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
  T* front() const { return items_.empty() ? nullptr : items_.front().get(); }
  T* back() const { return items_.empty() ? nullptr : items_.back().get(); }

  void pushBack(T* object) { items_.emplace_back(object); }
  void insert(size_t index, T* object) {
    items_.insert(items_.begin() + std::min(index, items_.size()), RefPtr<T>(object));
  }
  void eraseAt(size_t index) {
    if (index < items_.size()) {
      items_.erase(items_.begin() + index);
    }
  }
  // Removes the first occurrence; returns whether the object was a member.
  bool eraseObject(const T* object) {
    auto found = std::find_if(items_.begin(), items_.end(),
                              [object](const RefPtr<T>& item) { return item.get() == object; });
    if (found == items_.end()) {
      return false;
    }
    items_.erase(found);
    return true;
  }
  void clear() { items_.clear(); }
  bool contains(const T* object) const { return indexOf(object) >= 0; }
  int indexOf(const T* object) const {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].get() == object) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  typename std::vector<RefPtr<T>>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<RefPtr<T>>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<RefPtr<T>> items_;
};

}  // namespace engine
