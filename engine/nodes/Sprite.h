#pragma once

#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

// Shows one sprite frame. Its content size is the frame's original size in
// design units (pixels divided by the content scale factor). A sprite whose
// picture could not be found is empty: it draws nothing and has size zero.
class Sprite : public Node {
 public:
  static Sprite* create() { return createWithSetUp<Sprite>(); }
  // From a picture file; null when the file is missing or unreadable.
  static Sprite* create(const std::string& file);
  // From a frame of a loaded sheet; null when no sheet has it.
  static Sprite* createWithSpriteFrameName(const std::string& name);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);

  bool setUp() override;
  bool setUp(SpriteFrame* frame);

  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  void setSpriteFrame(SpriteFrame* frame);
  // Keeps the current frame (logged) when no sheet has the name.
  void setSpriteFrame(const std::string& name);
  Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  void setFlippedX(bool flipped) {
    quadValid_ = quadValid_ && flipped == flippedX_;
    flippedX_ = flipped;
  }
  void setFlippedY(bool flipped) {
    quadValid_ = quadValid_ && flipped == flippedY_;
    flippedY_ = flipped;
  }

  BlendMode getBlendMode() const { return blendMode_; }
  void setBlendMode(BlendMode blend) { blendMode_ = blend; }

  // The frame's corners in the sprite's own space with their texture
  // coordinates (bottom-left, bottom-right, top-left, top-right, mirroring
  // applied); false when there is no picture to draw.
  bool getFrameQuad(Vertex corners[4]) const;

  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            const ColorRGBA& color) override;

 private:
  void makeFrameQuad(const Texture& texture, float scale, Vertex corners[4]) const;
  // Texture coordinates of the frame's corners, in getFrameQuad's order.
  void frameTexCoords(const Texture& texture, PointF uv[4]) const;

  RefPtr<SpriteFrame> frame_;
  BlendMode blendMode_ = BlendMode::Normal;
  bool flippedX_ = false;
  bool flippedY_ = false;
  // The quad as last made, kept while the frame, its texture, the mirroring
  // and the content scale stay: a sprite is drawn far more often than any
  // of them changes.
  mutable Vertex quad_[4];
  mutable bool quadValid_ = false;
  mutable uint64_t quadTextureId_ = 0;
  mutable float quadScale_ = 0.0f;
};

}  // namespace engine
