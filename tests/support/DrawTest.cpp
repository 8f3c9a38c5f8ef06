/*
 * Sets up software drawing for scene tests and makes the pictures they draw. Images are built in
 * memory as four bytes per pixel with the top row first, then either wrapped in a sprite or
 * written as PVR files to the test's own resource folder. After a frame is drawn, pixel() reads
 * the result back in design coordinates.
 */
#include "support/DrawTest.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/core/Director.h"

namespace {

// Writes the lowest byte first whatever the host's byte order: 0x03525650 becomes 50 56 52 03.
void putU32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

}  // namespace

void DrawTest::SetUp() {
  // The base goes first because it points the resource root at the fixtures, which the next line
  // replaces.
  SceneTest::SetUp();
  director()->getFileUtils().setResourceRoot(resources_.path());
  auto renderer = std::make_unique<engine::SoftwareRenderer>(1024, 768);
  // The director takes ownership below, so this plain pointer is valid just as long as the
  // director keeps the renderer.
  renderer_ = renderer.get();
  director()->setRenderer(std::move(renderer));
}

engine::ColorRGBA DrawTest::pixel(float x, float y) const {
  // Flips y for rows counted from the top: y 0 reads row 767 and y 767 reads row 0. Fractions are
  // cut off first.
  return renderer_->readPixel(static_cast<int>(x), 767 - static_cast<int>(y));
}

engine::Image makeImage(int width, int height, const PixelFunction& pixel) {
  engine::Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const engine::ColorRGBA c = pixel(x, y);
      uint8_t* p = &image.pixels[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  return image;
}

engine::Image solidImage(int width, int height, const engine::ColorRGBA& color) {
  return makeImage(width, height, [&](int, int) { return color; });
}

void DrawTest::writePvr(const std::string& name, const engine::Image& image, bool rgbOnly) const {
  std::string out;
  putU32(out, 0x03525650u);
  putU32(out, 0);
  putU32(out, rgbOnly ? 0x00626772u : 0x61626772u);
  putU32(out, rgbOnly ? 0x00080808u : 0x08080808u);
  putU32(out, 0);
  putU32(out, 0);
  // Height comes before width in this header, which is 13 words or 52 bytes long.
  putU32(out, static_cast<uint32_t>(image.height));
  putU32(out, static_cast<uint32_t>(image.width));
  for (int i = 0; i < 4; ++i) {
    putU32(out, 1);
  }
  putU32(out, 0);
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    out.append(reinterpret_cast<const char*>(&image.pixels[i]), rgbOnly ? 3 : 4);
  }
  resources_.write(name, out);
}

void DrawTest::installFont() const {
  std::ifstream in("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty()) << "fonts-comic-neue is not installed";
  resources_.write("fonts/comicbd.ttf", bytes);
}

engine::Sprite* spriteOf(const engine::Image& image) {
  return engine::Sprite::createWithSpriteFrame(
      engine::SpriteFrame::createWithTexture(engine::Texture::create("picture", image)));
}

bool nearColor(const engine::ColorRGBA& actual, const engine::ColorRGBA& expected, int tolerance) {
  // Alpha is not compared.
  return std::abs(actual.r - expected.r) <= tolerance &&
         std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}
