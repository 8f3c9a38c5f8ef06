#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Image.h"
#include "engine/base/RefCounted.h"
#include "engine/base/SizeF.h"

namespace engine {

// Told when a texture is destroyed, so a drawing backend can free its own
// copy of the pixels. Listeners are called on the main thread.
class TextureReleaseListener {
 public:
  virtual ~TextureReleaseListener() = default;
  virtual void textureReleased(uint64_t textureId) = 0;
};

// A picture ready to draw: its pixels and the file it came from. Owned by
// the texture cache and shared by every sprite that shows it. Every texture
// gets an id of its own that is never reused, so backends can key their
// copies by it without fear of a recycled address.
class Texture : public RefCounted {
 public:
  static Texture* create(const std::string& name, Image image) {
    return createWithSetUp<Texture>(name, std::move(image));
  }
  Texture();
  ~Texture() override;
  bool setUp(const std::string& name, Image image);

  static void addReleaseListener(TextureReleaseListener* listener);
  static void removeReleaseListener(TextureReleaseListener* listener);

  uint64_t getId() const { return id_; }
  const std::string& getName() const { return name_; }
  int getPixelsWide() const { return image_.width; }
  int getPixelsHigh() const { return image_.height; }
  SizeF getContentSizeInPixels() const {
    return SizeF(static_cast<float>(image_.width), static_cast<float>(image_.height));
  }
  // The decoded pixels; empty once a backend that keeps its own copy took
  // them (the size stays).
  const Image& getImage() const { return image_; }
  // The pixels of the texture, wherever they are held.
  size_t getByteCount() const { return static_cast<size_t>(image_.width) * image_.height * 4; }
  // Frees the decoded pixels: a drawing backend holds the texture now and
  // nothing else reads them. Only the cache's copy goes, never the texture.
  void releasePixels() const;
  bool hasPixels() const { return !image_.pixels.empty(); }

 private:
  uint64_t id_;
  std::string name_;
  // Mutable for releasePixels: letting go of the decoded copy changes
  // nothing anyone can draw.
  mutable Image image_;
};

}  // namespace engine
