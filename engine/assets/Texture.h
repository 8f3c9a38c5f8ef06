#pragma once

#include <string>

#include "engine/assets/Image.h"
#include "engine/base/RefCounted.h"
#include "engine/base/SizeF.h"

namespace engine {

// A picture ready to draw: its pixels and the file it came from. Owned by
// the texture cache and shared by every sprite that shows it.
class Texture : public RefCounted {
 public:
  static Texture* create(const std::string& name, Image image) {
    return createWithSetUp<Texture>(name, std::move(image));
  }
  bool setUp(const std::string& name, Image image);

  const std::string& getName() const { return name_; }
  int getPixelsWide() const { return image_.width; }
  int getPixelsHigh() const { return image_.height; }
  SizeF getContentSizeInPixels() const {
    return SizeF(static_cast<float>(image_.width), static_cast<float>(image_.height));
  }
  const Image& getImage() const { return image_; }
  size_t getByteCount() const { return image_.pixels.size(); }

 private:
  std::string name_;
  Image image_;
};

}  // namespace engine
