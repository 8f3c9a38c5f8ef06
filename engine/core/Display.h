#pragma once

#include <string>

#include "engine/base/PointF.h"
#include "engine/base/RefCounted.h"
#include "engine/base/SizeF.h"

namespace engine {

enum class ResolutionPolicy {
  // No design resolution: design units are pixels.
  None,
  // The design height fills the screen's height; the visible width follows
  // the screen's aspect ratio.
  FixedHeight,
};

// The bits asked of the drawing context before the view is made.
struct ContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// The engine's view of the screen: its title, its frame size in pixels and
// the design resolution that maps design units onto it.
class Display : public RefCounted {
 public:
  static Display* create(const std::string& title, const SizeF& frameSize) {
    return createWithSetUp<Display>(title, frameSize);
  }
  bool setUp(const std::string& title, const SizeF& frameSize);

  static void setContextAttributes(const ContextAttributes& attributes);
  static const ContextAttributes& getContextAttributes();

  const std::string& getTitle() const { return title_; }
  const SizeF& getFrameSize() const { return frameSize_; }
  void setFrameSize(const SizeF& frameSize) { frameSize_ = frameSize; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const SizeF& getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }

  // Pixels per design unit.
  float getScale() const;
  // The part of the design space that is on screen.
  SizeF getVisibleSize() const;
  PointF getVisibleOrigin() const { return PointF(0.0f, 0.0f); }

 private:
  std::string title_;
  SizeF frameSize_;
  SizeF designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::None;
};

}  // namespace engine
