/*
 * Converts between Cairo's premultiplied pixels and straight RGBA bytes, and measures, cuts out
 * and pastes rectangles of them. Rows are stored top first with no padding, so whole rows can be
 * copied in one go; only the Cairo input has its own stride.
 */
#include "Image.h"

#include <algorithm>

namespace assetgen {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

Image Image::fromCairo(const unsigned char* data, int width, int height, int stride) {
  Image img(width, height);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      uint32_t argb = row[x];
      unsigned a = argb >> 24;
      uint8_t* p = img.pixel(x, y);
      // Clear pixels keep the zeros set by the constructor, which also avoids dividing by a zero
      // alpha below.
      if (a == 0)
        continue;
      unsigned rgb[3] = {(argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff};
      // Adding a / 2 rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. The cap holds a
      // component larger than its alpha to one byte.
      for (int c = 0; c < 3; ++c)
        p[c] = static_cast<uint8_t>(std::min(255u, (rgb[c] * 255 + a / 2) / a));
      p[3] = static_cast<uint8_t>(a);
    }
  }
  return img;
}

std::vector<uint32_t> Image::toCairo() const {
  std::vector<uint32_t> out(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const uint8_t* p = pixel(x, y);
      uint32_t a = p[3];
      uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
      out[static_cast<size_t>(y) * width_ + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return out;
}

PixelRect Image::opaqueBounds() const {
  // The bounds start inside out, so maxX is still -1 if no pixel counts.
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (pixel(x, y)[3] == 0)
        continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0)
    return {0, 0, 0, 0};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The rectangle must lie inside this image, as nothing here clips it.
Image Image::crop(const PixelRect& r) const {
  Image out(r.w, r.h);
  for (int y = 0; y < r.h; ++y) {
    std::copy_n(pixel(r.x, r.y + y), static_cast<size_t>(r.w) * 4, out.pixel(0, y));
  }
  return out;
}

void Image::blit(const Image& src, int x, int y, int extrude) {
  for (int dy = -extrude; dy < src.height() + extrude; ++dy) {
    // Clamping makes border positions read the nearest edge pixel: with extrude 2, dy of -2, -1
    // and 0 all read row 0.
    int sy = std::clamp(dy, 0, src.height() - 1);
    int ty = y + dy;
    if (ty < 0 || ty >= height_)
      continue;
    for (int dx = -extrude; dx < src.width() + extrude; ++dx) {
      int sx = std::clamp(dx, 0, src.width() - 1);
      int tx = x + dx;
      if (tx < 0 || tx >= width_)
        continue;
      std::copy_n(src.pixel(sx, sy), 4, pixel(tx, ty));
    }
  }
}

}  // namespace assetgen
