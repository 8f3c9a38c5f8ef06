#pragma once

namespace engine {

class ScrollView;

// Told by a scroll list every time its content moves: drags, flings,
// bounces and offsets set by the program.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

}  // namespace engine
