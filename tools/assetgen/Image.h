#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// RGBA8888 pixels with straight alpha, top row first: the layout of our texture files.
class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& bytes() const { return pixels_; }
  uint8_t* pixel(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
  const uint8_t* pixel(int x, int y) const {
    return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  }

  // Converts Cairo's premultiplied native-endian ARGB32 into straight RGBA.
  static Image fromCairo(const unsigned char* data, int width, int height, int stride);
  // Premultiplied ARGB32 for painting this image back through Cairo (previews, icons).
  std::vector<uint32_t> toCairo() const;

  // Smallest rectangle holding every pixel with non-zero alpha; empty when fully clear.
  PixelRect opaqueBounds() const;
  Image crop(const PixelRect& r) const;
  // Copies src at (x, y) and repeats its outermost pixels `extrude` times around it, so that
  // linear filtering at a frame's edge samples the frame and not its neighbour.
  void blit(const Image& src, int x, int y, int extrude);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace assetgen
