#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class RefCounted;

// Holds the deferred releases of one frame. The director drains it at the end
// of every frame and once after launch; objects added while it drains are kept
// for the next drain.
class AutoreleasePool {
 public:
  static AutoreleasePool& getInstance();

  void addObject(RefCounted* object);
  void drain();
  bool contains(const RefCounted* object) const;
  size_t size() const { return objects_.size(); }

 private:
  AutoreleasePool() = default;

  std::vector<RefCounted*> objects_;
};

}  // namespace engine
